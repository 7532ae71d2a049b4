/*
 * Fills a tournament item from its record, choosing its picture, names, tab colour and a note on
 * the statistics offered. Logos come from an icon list in the package, read once into two maps:
 * one keyed by unique id, the other by plain id. The constructor triggers that reading, and
 * Initialize then looks up the logo and derives the remaining values, some of them from properties
 * it has just set. UpdateCore copies such finished values from another item.
 */
#include "viewmodels/common/TournamentViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Category.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "data/helpers/SportExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "foundation/services/ContentDialogHooks.h"
#include "localization/Strings.h"
#include "viewmodels/competition/TournamentFollowedDialogViewModel.h"
#include "viewmodels/common/ItemServices.h"

#include <QFile>
#include <QXmlStreamReader>

#include <stdexcept>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE declares a function where it is used and so cannot stand inside a namespace;
// that is why this wrapper is outside.
static void InitItemAssetsResources()
{
    Q_INIT_RESOURCE(items_assets);
}

namespace Qorvalynx::ViewModels::Items {

using Localization::Strings;
using Resources::Constants;

namespace {

using LogoMaps = std::pair<QHash<QString, QString>, QHash<QString, QString>>;

const LogoMaps& PackageLogos()
{
    // The language runs a local static's initialiser once, even with several threads calling. If
    // reading throws, the next call tries again.
    static const LogoMaps maps = [] {
        // The resources must be registered before the icon list in them is opened.
        InitItemAssetsResources();
        return TournamentViewModel::ReadTournamentIcons(TournamentViewModel::TournamentIconsPath);
    }();
    return maps;
}

// Accepts digits alone: "17" passes, while an empty text, "-5" and " 17" do not.
bool IsPlainLogoId(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

// Returns the logo names by unique id first and by plain id second. An unreadable file, a wrong
// document element, a malformed or repeated id and broken XML all throw, so a caller never gets
// half a list.
std::pair<QHash<QString, QString>, QHash<QString, QString>> TournamentViewModel::ReadTournamentIcons(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The tournament icon list " + path.toStdString() + " cannot be read.");
    LogoMaps maps;
    QXmlStreamReader reader(&file);
    auto fail = [&](const QString& why) {
        throw std::runtime_error(QString(u"The tournament icon list "_s + path + u": "_s + why).toStdString());
    };
    if (!reader.readNextStartElement() || reader.name() != u"tournamentIcons"_s)
        fail(u"the document element is not tournamentIcons"_s);
    while (reader.readNextStartElement()) {
        // Elements of other kinds are passed over together with their content.
        if (reader.name() != u"tournament"_s) {
            reader.skipCurrentElement();
            continue;
        }
        // Read before the element's text, since reading the text moves the reader on to the end
        // tag and the attributes belong to the start tag.
        const auto attributes = reader.attributes();
        const QString uniqueId = attributes.value(u"uniqueId"_s).toString();
        const QString id = attributes.value(u"id"_s).toString();
        const QString name = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
        if (reader.hasError())
            break;
        // Each map is checked for repeats on its own, so the same number may be a unique id in one
        // and a plain id in the other.
        auto add = [&](QHash<QString, QString>& map, const QString& key) {
            if (!IsPlainLogoId(key))
                fail(u"the id \""_s + key + u"\" is not a decimal number"_s);
            if (map.contains(key))
                fail(u"the id "_s + key + u" is listed twice"_s);
            map.insert(key, name);
        };
        // Presence is tested, not content: an empty uniqueId is reported as an error and does not
        // fall back to id. An element with both goes into the first map only, one with neither is
        // ignored.
        if (attributes.hasAttribute(u"uniqueId"_s))
            add(maps.first, uniqueId);
        else if (attributes.hasAttribute(u"id"_s))
            add(maps.second, id);
    }
    // The loop ends in the same way at the end of the list and on an XML error, so the two are
    // told apart here.
    if (reader.hasError())
        fail(reader.errorString());
    return maps;
}

const QHash<QString, QString>& TournamentViewModel::TournamentLogosUniqueDict()
{
    return PackageLogos().first;
}

const QHash<QString, QString>& TournamentViewModel::TournamentLogosDict()
{
    return PackageLogos().second;
}

TournamentViewModel::TournamentViewModel(QObject* parent)
    : TournamentViewModelBase(parent)
{
    // Filled before the first item is built.
    PackageLogos();
    // The note starts hidden; Initialize shows it once there is a text.
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"StatisticsInfoMessageVisibility"_s);
}

TournamentViewModel::~TournamentViewModel() = default;

void TournamentViewModel::Initialize(const ContextPtr& context)
{
    TournamentViewModelBase::Initialize(context);
    const auto tournament = Model();
    if (!tournament)
        return;

    QString logo;
    if (tournament->UniqueId) {
        const QString uniqueId = QString::number(*tournament->UniqueId);
        // An id that is not in the list yields an empty name, which selects the generic picture
        // below. The service's logo address is set in either case.
        logo = TournamentLogosUniqueDict().value(uniqueId);
        auto dataService = Infrastructure::IoC::Resolve<API::IDataService>();
        SetUniqueTournamentImageUri(dataService->GetUniqueTournamentLogoUri(uniqueId));
    } else {
        logo = TournamentLogosDict().value(QString::number(tournament->Id));
    }
    SetTournamentImageUri(logo.isEmpty() ? GenericTournamentImageUri : u"ms-appx:///Assets/Images/Tournament/%1.png"_s.arg(logo));

    const auto category = tournament->Category;
    const auto season = tournament->Season;
    const auto sport = tournament->Sport();
    SetName(tournament->Name);
    SetUniqueName(tournament->UniqueNameOrName());
    SetCategoryName(category ? category->Name : QString());
    SetCategoryFlagUri(category ? ItemServices::FlagUri(category->Flag) : QString());
    // Uses UniqueName, which must therefore be set first. A season without a name but with year
    // "2024" turns "Cup" into "Cup 2024".
    if (season && !season->Name.isEmpty())
        SetNameInSeason(season->Name);
    else
        SetNameInSeason(UniqueName() + u' ' + (season ? season->Year : QString()));
    // For the tournament "Cup" in football this gives "Football > Cup", with the sport's name
    // localized.
    SetFavoritesTabName(sport ? Helpers::SportExtensions::GetLocalizedName(*sport) + u" > "_s + tournament->Name
                              : tournament->Name);
    SetImageUri(TournamentImageUri());
    // Two categories show the tournament's own picture when pinned, the others their flag. Both
    // addresses are read back from properties, so they have to be set by now.
    SetPinnedTournamentImageUri(category && (category->Id == 4 || category->Id == 393) ? ImageUri() : CategoryFlagUri());

    bool active = tournament->IsActive;
    // One active member is enough to colour a whole group as active; null members are skipped.
    if (IsGrouped()) {
        for (const auto& member : GroupedTournaments())
            active = active || (member && member->IsActive);
    }
    SetLeaguesTabForeground(active ? Constants::QorvalynxGreenCBrush() : Constants::QorvalynxBlack40Brush());

    // What the competition's matches offer beyond the score, as a note under its name.
    QString message;
    // The combined case comes first, as either of the single tests would match it too.
    if (tournament->HasEventPlayerStatistics && tournament->HasEventPlayerHeatMap)
        message = Strings::TournamentNotePlayerRatingsAndHeatMaps();
    else if (tournament->HasEventPlayerStatistics)
        message = Strings::TournamentNotePlayerRatings();
    else if (tournament->HasEventPlayerHeatMap)
        message = Strings::TournamentNotePlayerHeatMaps();
    // Null means that neither kind of statistics is offered; the note and its visibility then stay
    // as they were.
    if (!message.isNull()) {
        SetStatisticsInfoMessage(message);
        SetStatisticsInfoMessageVisibility(Visibility::Visible);
    }
}

bool TournamentViewModel::HasSameValuesAs(const ViewModel& newItem) const
{
    // A grouped header never counts as the same, whatever its values, because the stored values
    // are compared only when neither side is grouped.
    const auto* header = dynamic_cast<const TournamentViewModel*>(&newItem);
    return header && !IsGrouped() && !header->IsGrouped() && HasSameStoredValues(*header);
}

void TournamentViewModel::ReleaseData(ReleasedData& into)
{
    // The stored values go into the caller's container and are not dropped here, so the caller
    // decides how long they live.
    into.Values.push_back(TakeStoredValues());
    ReleaseRecords(into);
}

void TournamentViewModel::UpdateCore(ModelWrapper<API::Model::Tournament>* other)
{
    // Runs before the cast, so the base part is updated even if the other item turns out to be of
    // another type.
    TournamentViewModelBase::UpdateCore(other);
    auto* item = dynamic_cast<TournamentViewModel*>(other);
    if (!item)
        return;
    SetName(item->Name());
    SetUniqueName(item->UniqueName());
    SetLeaguesTabForeground(item->LeaguesTabForeground());
    SetNameInSeason(item->NameInSeason());
    SetImageUri(item->ImageUri());
    SetTournamentImageUri(item->TournamentImageUri());
    SetUniqueTournamentImageUri(item->UniqueTournamentImageUri());
    SetCategoryName(item->CategoryName());
    SetCategoryFlagUri(item->CategoryFlagUri());
    SetFavoritesTabName(item->FavoritesTabName());
    SetPinnedTournamentImageUri(item->PinnedTournamentImageUri());
    SetStatisticsInfoMessage(item->StatisticsInfoMessage());
    SetStatisticsInfoMessageVisibility(item->StatisticsInfoMessageVisibility());
    SetIsInPinnedLeagues(item->IsInPinnedLeagues());
}

void TournamentViewModel::ShowFollowedDialog()
{
    auto dialog = std::make_shared<Dialogs::TournamentFollowedDialogViewModel>();
    // The dialog is given this item itself, whereas the team dialog is given the team's record.
    Dialogs::TournamentFollowedDialogViewModel::ActivationParameter parameter{this};
    dialog->SetActivationParameter(&parameter);
    Services::ContentDialogHooks::Show(u"TournamentFollowedDialogView"_s, dialog);
}

} // namespace Qorvalynx::ViewModels::Items
