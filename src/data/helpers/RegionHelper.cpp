/*
 * Works out a mobile country code in two steps: a number stored in the local settings wins, and
 * otherwise the region code from the installed source, or from the system locale, is looked up in
 * a fixed table. The setting is read afresh on each query, so a change through SetCurrentMcc
 * counts from the next one, while the table is built once and then only read. The replaceable
 * region source is shared between threads, and a mutex guards the pointer to it. No set-up call
 * has to come first.
 */
#include "data/helpers/RegionHelper.h"

#include "foundation/settings/ApplicationData.h"

#include <QLocale>
#include <mutex>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers {

QString SystemRegionSource::CurrentRegionCode() const
{
    const QLocale::Territory territory = QLocale::system().territory();
    // A locale without a territory yields an empty code, which has no row in the table, so the
    // lookup ends at DefaultMobileCountryCode.
    if (territory == QLocale::AnyTerritory)
        return {};
    return QLocale::territoryToCode(territory);
}

namespace {

const QString CurrentMccKey = u"CurrentMCC"_s;

// A function-local static is constructed on the first call, and the language makes that
// construction thread-safe, so the lock is ready however early it is needed.
std::mutex& RegionMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hands out the slot itself, so the same function serves reading and replacing; hold RegionMutex
// while touching it. It starts out null, which stands for the system locale.
std::shared_ptr<IRegionSource>& Region()
{
    static std::shared_ptr<IRegionSource> region;
    return region;
}

// Several regions may share a code (GB, GG, IM and JE all give 234), so the table can't be turned
// round to find a region from its code.
QHash<QString, int> BuildTable()
{
    return QHash<QString, int>{
        {u"AD"_s, 213}, {u"AE"_s, 424}, {u"AF"_s, 412}, {u"AG"_s, 344}, {u"AI"_s, 365}, {u"AL"_s, 276},
        {u"AM"_s, 283}, {u"AN"_s, 362}, {u"AO"_s, 631}, {u"AR"_s, 722}, {u"AS"_s, 503}, {u"AT"_s, 232},
        {u"AU"_s, 505}, {u"AW"_s, 363}, {u"AZ"_s, 400}, {u"BA"_s, 218}, {u"BB"_s, 342}, {u"BD"_s, 470},
        {u"BE"_s, 206}, {u"BF"_s, 613}, {u"BG"_s, 284}, {u"BH"_s, 426}, {u"BI"_s, 642}, {u"BJ"_s, 616},
        {u"BM"_s, 350}, {u"BN"_s, 528}, {u"BO"_s, 736}, {u"BR"_s, 724}, {u"BS"_s, 364}, {u"BT"_s, 402},
        {u"BW"_s, 652}, {u"BY"_s, 257}, {u"BZ"_s, 702}, {u"CA"_s, 302}, {u"CD"_s, 630}, {u"CF"_s, 623},
        {u"CG"_s, 629}, {u"CI"_s, 612}, {u"CK"_s, 548}, {u"CL"_s, 730}, {u"CM"_s, 624}, {u"CN"_s, 460},
        {u"CO"_s, 732}, {u"CR"_s, 712}, {u"CU"_s, 368}, {u"CV"_s, 625}, {u"CY"_s, 280}, {u"CZ"_s, 230},
        {u"DE"_s, 262}, {u"DJ"_s, 638}, {u"DK"_s, 238}, {u"DM"_s, 366}, {u"DO"_s, 370}, {u"DZ"_s, 603},
        {u"EC"_s, 740}, {u"EE"_s, 248}, {u"EG"_s, 602}, {u"ER"_s, 657}, {u"ES"_s, 214}, {u"ET"_s, 636},
        {u"FI"_s, 244}, {u"FJ"_s, 542}, {u"FM"_s, 550}, {u"FO"_s, 288}, {u"FR"_s, 208}, {u"GA"_s, 628},
        {u"GB"_s, 234}, {u"GD"_s, 352}, {u"GE"_s, 282}, {u"GG"_s, 234}, {u"GH"_s, 620}, {u"GI"_s, 266},
        {u"GL"_s, 290}, {u"GM"_s, 607}, {u"GN"_s, 611}, {u"GP"_s, 340}, {u"GQ"_s, 627}, {u"GR"_s, 202},
        {u"GT"_s, 704}, {u"GU"_s, 310}, {u"GW"_s, 632}, {u"GY"_s, 738}, {u"HK"_s, 454}, {u"HN"_s, 708},
        {u"HR"_s, 219}, {u"HT"_s, 372}, {u"HU"_s, 216}, {u"ID"_s, 510}, {u"IE"_s, 272}, {u"IL"_s, 425},
        {u"IM"_s, 234}, {u"IN"_s, 404}, {u"IQ"_s, 418}, {u"IR"_s, 432}, {u"IS"_s, 274}, {u"IT"_s, 222},
        {u"JE"_s, 234}, {u"JM"_s, 338}, {u"JO"_s, 416}, {u"JP"_s, 440}, {u"KE"_s, 639}, {u"KG"_s, 437},
        {u"KH"_s, 456}, {u"KI"_s, 545}, {u"KM"_s, 654}, {u"KN"_s, 356}, {u"KP"_s, 467}, {u"KR"_s, 450},
        {u"KS"_s, 293}, {u"KW"_s, 419}, {u"KY"_s, 346}, {u"KZ"_s, 401}, {u"LA"_s, 457}, {u"LB"_s, 415},
        {u"LC"_s, 358}, {u"LI"_s, 295}, {u"LK"_s, 413}, {u"LR"_s, 618}, {u"LS"_s, 651}, {u"LT"_s, 246},
        {u"LU"_s, 270}, {u"LV"_s, 247}, {u"LY"_s, 606}, {u"MA"_s, 604}, {u"MC"_s, 212}, {u"MD"_s, 259},
        {u"ME"_s, 297}, {u"MG"_s, 646}, {u"MH"_s, 551}, {u"MK"_s, 294}, {u"ML"_s, 610}, {u"MM"_s, 414},
        {u"MN"_s, 428}, {u"MO"_s, 455}, {u"MQ"_s, 340}, {u"MR"_s, 609}, {u"MS"_s, 354}, {u"MT"_s, 278},
        {u"MU"_s, 617}, {u"MV"_s, 472}, {u"MW"_s, 650}, {u"MX"_s, 334}, {u"MY"_s, 502}, {u"MZ"_s, 643},
        {u"NA"_s, 649}, {u"NC"_s, 546}, {u"NE"_s, 614}, {u"NF"_s, 505}, {u"NG"_s, 621}, {u"NI"_s, 710},
        {u"NL"_s, 204}, {u"NO"_s, 242}, {u"NP"_s, 429}, {u"NR"_s, 536}, {u"NU"_s, 555}, {u"NZ"_s, 530},
        {u"OM"_s, 422}, {u"PA"_s, 714}, {u"PE"_s, 716}, {u"PF"_s, 547}, {u"PG"_s, 537}, {u"PH"_s, 515},
        {u"PK"_s, 410}, {u"PL"_s, 260}, {u"PM"_s, 308}, {u"PR"_s, 330}, {u"PS"_s, 425}, {u"PT"_s, 268},
        {u"PW"_s, 552}, {u"PY"_s, 744}, {u"QA"_s, 427}, {u"RE"_s, 647}, {u"RO"_s, 226}, {u"RS"_s, 220},
        {u"RU"_s, 250}, {u"RW"_s, 635}, {u"SA"_s, 420}, {u"SB"_s, 540}, {u"SC"_s, 633}, {u"SD"_s, 634},
        {u"SE"_s, 240}, {u"SG"_s, 525}, {u"SH"_s, 228}, {u"SI"_s, 293}, {u"SK"_s, 231}, {u"SL"_s, 619},
        {u"SM"_s, 292}, {u"SN"_s, 608}, {u"SO"_s, 637}, {u"SR"_s, 746}, {u"SS"_s, 659}, {u"ST"_s, 626},
        {u"SV"_s, 706}, {u"SY"_s, 417}, {u"SZ"_s, 653}, {u"TC"_s, 376}, {u"TD"_s, 622}, {u"TG"_s, 615},
        {u"TH"_s, 520}, {u"TJ"_s, 436}, {u"TL"_s, 514}, {u"TM"_s, 438}, {u"TN"_s, 605}, {u"TO"_s, 539},
        {u"TR"_s, 286}, {u"TT"_s, 347}, {u"TV"_s, 553}, {u"TW"_s, 466}, {u"TZ"_s, 640}, {u"UA"_s, 255},
        {u"UG"_s, 641}, {u"US"_s, 310}, {u"UY"_s, 748}, {u"UZ"_s, 434}, {u"VA"_s, 225}, {u"VC"_s, 360},
        {u"VE"_s, 734}, {u"VG"_s, 348}, {u"VN"_s, 452}, {u"VU"_s, 541}, {u"WS"_s, 549}, {u"YE"_s, 421},
        {u"ZA"_s, 655}, {u"ZM"_s, 645}, {u"ZW"_s, 648},
    };
}

} // namespace

const QString& RegionHelper::CurrentMccSettingKey()
{
    return CurrentMccKey;
}

const QHash<QString, int>& RegionHelper::CountryCodesByKey()
{
    // Built completely before anyone sees it; kept for the life of the process.
    static const QHash<QString, int> table = BuildTable();
    return table;
}

// An optional warm-up: calling it early moves the cost of building the table away from the first
// lookup, and further calls change nothing.
void RegionHelper::PopulateMobileCountryCodesDictionary()
{
    (void)CountryCodesByKey();
}

// A miss adds no row, which keeps the shared table unchanged for concurrent readers. "DE" gives
// 262, while "de" gives 0.
int RegionHelper::GetMobileCountryCode(const QString& twoLetterIsoRegionName)
{
    return CountryCodesByKey().value(twoLetterIsoRegionName, DefaultMobileCountryCode);
}

std::optional<int> RegionHelper::CurrentMcc()
{
    // A value that cannot be read as a number counts as absent.
    const QVariant value = Settings::ApplicationData::LocalSettings()->Lookup(CurrentMccKey);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // The ok flag is needed because toInt returns 0 on failure too: a stored 0 comes back as 0,
    // but a text such as "abc" comes back as absent.
    const int code = value.toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

void RegionHelper::SetCurrentMcc(std::optional<int> value)
{
    const auto settings = Settings::ApplicationData::LocalSettings();
    // Tests whether a value is present, not whether it is non-zero, so passing 0 stores 0 and
    // keeps overriding the region until nullopt removes the entry.
    if (value)
        settings->Insert(CurrentMccKey, QVariant(*value));
    else
        settings->Remove(CurrentMccKey);
}

int RegionHelper::GetCurrentMobileCountryCode()
{
    if (const auto stored = CurrentMcc())
        return *stored;
    std::shared_ptr<IRegionSource> region;
    {
        // Only the pointer is copied under the lock. The source is then asked without it, so a
        // slow one doesn't hold up SetRegionSource, and the copy keeps it alive if it is replaced
        // meanwhile. Several threads may therefore be inside CurrentRegionCode at once.
        std::lock_guard guard(RegionMutex());
        region = Region();
    }
    const QString code = region ? region->CurrentRegionCode() : SystemRegionSource().CurrentRegionCode();
    return GetMobileCountryCode(code);
}

void RegionHelper::SetRegionSource(std::shared_ptr<IRegionSource> source)
{
    std::lock_guard guard(RegionMutex());
    // Null brings back the system locale. The previous source may be destroyed right here with the
    // mutex still held, so its destructor must not call back into SetRegionSource.
    Region() = std::move(source);
}

} // namespace Qorvalynx::Helpers
