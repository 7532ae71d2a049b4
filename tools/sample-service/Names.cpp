/*
 * Builds invented places, people, clubs and colours from small tables of name parts, with a seed
 * choosing the parts. Most functions XOR the seed with a constant of their own before mixing it,
 * so one seed can serve for a place, a first name and a colour without tying the choices together.
 * RollPerson works differently: it takes a position in a roll and turns it into one combination of
 * name parts, so a squad or list can be filled without repeats.
 */
#include "Names.h"

#include "Random.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService::Names {

namespace {
const char* const Onsets[] = {"Br", "Tal", "Mor", "Ves", "Kar", "Lun", "Dor", "Fen", "Gal", "Hol", "Jas", "Kel",
                              "Mar", "Nor", "Pel", "Quin", "Ros", "Sar", "Tor", "Val", "Wen", "Zor", "Al", "Ber"};
const char* const Middles[] = {"a", "e", "i", "o", "u", "an", "en", "or", "el", "ar", "is", "om"};
const char* const Codas[] = {"dor", "wick", "ford", "holm", "vik", "stad", "burg", "mont", "ville", "haven", "grad",
                             "ton", "field", "mark", "dal", "berg"};
const char* const Firsts[] = {"Adrian", "Bruno", "Carlos", "Daniel", "Emil", "Felix", "Goran", "Hugo", "Ivan", "Jonas",
                              "Kai", "Luca", "Marco", "Niko", "Oscar", "Pavel", "Rafael", "Stefan", "Tomas", "Viktor",
                              "Aleks", "Milan", "Sven", "Teo", "Anton", "Leon", "Matej", "Dario", "Elias", "Filip"};
const char* const LastOnsets[] = {"Kov", "Mill", "Hart", "Lind", "Petr", "Sand", "Berg", "Nov", "Rein", "Castel",
                                  "Duv", "Ferr", "Gust", "Holm", "Jans", "Mart", "Olss", "Ross", "Stef", "Varg"};
const char* const LastEnds[] = {"ac", "er", "ic", "son", "ov", "ini", "sen", "ez", "ak", "mann", "ello", "is", "ard",
                                "ovic", "strom", "ley"};
const char* const LastMiddles[] = {"", "al", "er", "in", "ol", "an", "et", "or"};
const char* const ClubForms[] = {"FC %1", "%1 United", "Sporting %1", "%1 City", "Real %1", "%1 Rovers",
                                 "Athletic %1", "%1 Wanderers", "Dynamo %1", "%1 Stars"};

// N is deduced from the table, so the index stays in range when entries are added. Adding or
// reordering entries changes which name an existing seed gets.
template <size_t N>
const char* Pick(const char* const (&table)[N], uint64_t seed)
{
    return table[seed % N];
}
} // namespace

const QList<CountryName>& Countries()
{
    static const QList<CountryName> countries = {
        {u"Aldoria"_s, u"aldoria"_s, 201},   {u"Borvenia"_s, u"borvenia"_s, 202}, {u"Caskany"_s, u"caskany"_s, 203},
        {u"Dellmark"_s, u"dellmark"_s, 204}, {u"Estoria"_s, u"estoria"_s, 205},   {u"Ferland"_s, u"ferland"_s, 206},
        {u"Galdovia"_s, u"galdovia"_s, 207}, {u"Hesperia"_s, u"hesperia"_s, 208}, {u"Istria Nova"_s, u"istria-nova"_s, 209},
        {u"Jorvik"_s, u"jorvik"_s, 210},     {u"Kaldera"_s, u"kaldera"_s, 211},   {u"Lunaris"_s, u"lunaris"_s, 212},
        {u"Montavia"_s, u"montavia"_s, 213}, {u"Norvald"_s, u"norvald"_s, 214},   {u"Ostrava Bay"_s, u"ostrava-bay"_s, 215},
        {u"Pellonia"_s, u"pellonia"_s, 216},
    };
    return countries;
}

QString Place(uint64_t seed)
{
    Rng r(Mix(seed ^ 0x9A11));
    QString name = QLatin1String(Pick(Onsets, r.Next())) + QLatin1String(Pick(Middles, r.Next()))
        + QLatin1String(Pick(Codas, r.Next()));
    return name;
}

QString FirstName(uint64_t seed) { return QLatin1String(Pick(Firsts, Mix(seed ^ 0xF125))); }

QString LastName(uint64_t seed)
{
    Rng r(Mix(seed ^ 0x1A57));
    return QLatin1String(Pick(LastOnsets, r.Next())) + QLatin1String(Pick(LastEnds, r.Next()));
}

QString Person(uint64_t seed) { return FirstName(seed) + u' ' + LastName(seed); }

// Uses the same seed as Person, so the initial and surname match the full name.
QString ShortPerson(uint64_t seed) { return FirstName(seed).left(1) + u". "_s + LastName(seed); }

// 30 first names, 20 onsets, 8 middles and 16 ends give 76800 combinations. RollPerson relies on
// this product matching the tables it indexes.
uint64_t PeopleCount()
{
    return std::size(Firsts) * std::size(LastOnsets) * std::size(LastMiddles) * std::size(LastEnds);
}

QString RollPerson(uint64_t number, uint64_t seed, bool shortForm)
{
    // A step coprime with the count walks every name once, so that neighbours in the roll do not
    // share a first or a last name.
    const uint64_t count = PeopleCount();
    // 7919 is prime and does not divide 76800; if a table changes size, the two must still share
    // no factor.
    const uint64_t step = 7919;
    // The seed only shifts the starting point, so numbers repeat after 76800 under one seed.
    // Reducing the number first keeps the product small.
    uint64_t k = (number % count * step + Mix(seed) % count) % count;
    const char* first = Firsts[k % std::size(Firsts)];
    // The rest of k is read as mixed-radix digits. With a shift of 0, number 1 gives k = 7919:
    // first name 29 (Filip), then 263, which splits into onset 3, middle 5 and end 1, "Lindaner".
    k /= std::size(Firsts);
    const QString last = QLatin1String(LastOnsets[k % std::size(LastOnsets)])
        + QLatin1String(LastMiddles[(k / std::size(LastOnsets)) % std::size(LastMiddles)])
        + QLatin1String(LastEnds[k / std::size(LastOnsets) / std::size(LastMiddles)]);
    // Short forms can coincide, as several first names share an initial.
    const QString given = shortForm ? QString(QLatin1Char(first[0])) + u"."_s : QString(QLatin1String(first));
    return given + u" "_s + last;
}

QString Club(uint64_t seed, const QString& place)
{
    return QString::fromLatin1(Pick(ClubForms, Mix(seed ^ 0xC1B))).arg(place);
}

QString Colour(uint64_t seed)
{
    // Keeps 24 bits and pads with zeros, so 0xFF becomes "#0000ff".
    return u"#"_s + QString::number(Mix(seed ^ 0xC0102) & 0xFFFFFF, 16).rightJustified(6, u'0');
}

QString Slugify(const QString& text)
{
    QString slug;
    for (QChar c : text.toLower()) {
        // Letters outside ASCII are kept too. A run of other characters becomes one hyphen, and
        // none is put at the start.
        if (c.isLetterOrNumber())
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
    }
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return slug;
}

} // namespace Qorvalynx::SampleService::Names
