/*
 * Builds the table of fixed sports once and answers from it: the named accessors by position,
 * FromSlug by slug and HasPeriods by a set of slugs. Sports read from JSON are separate objects
 * that find their default name and period rule through their slug. The fixed sports are shared,
 * mutable objects, so a change to one shows wherever it is used.
 */
#include "api/model/Sport.h"

#include "api/json/JsonRecord.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

namespace {
// The list and the hash hold pointers to the same objects, so FromSlug("tennis") and Tennis() give
// the same sport.
struct FixedSports
{
    QList<std::shared_ptr<Sport>> all;
    QHash<QString, std::shared_ptr<Sport>> bySlug;
    QSet<QString> periodSlugs;

    FixedSports()
    {
        // The row order is a contract: the accessors below use fixed indexes, from 0 for football
        // to 16 for snooker. A row inserted in the middle would shift every later accessor to the
        // wrong sport; new rows belong at the end.
        const std::pair<QString, QString> table[] = {
            {u"football"_s, u"Football"_s}, {u"tennis"_s, u"Tennis"_s}, {u"basketball"_s, u"Basketball"_s},
            {u"ice-hockey"_s, u"Ice Hockey"_s}, {u"volleyball"_s, u"Volleyball"_s}, {u"handball"_s, u"Handball"_s},
            {u"formula"_s, u"Formula"_s}, {u"cricket"_s, u"Cricket"_s}, {u"rugby"_s, u"Rugby"_s},
            {u"american-football"_s, u"American Football"_s}, {u"baseball"_s, u"Baseball"_s},
            {u"badminton"_s, u"Badminton"_s}, {u"darts"_s, u"Darts"_s}, {u"futsal"_s, u"Futsal"_s},
            {u"waterpolo"_s, u"Waterpolo"_s}, {u"aussie-rules"_s, u"Aussie Rules"_s}, {u"snooker"_s, u"Snooker"_s},
        };
        for (const auto& [slug, name] : table) {
            auto sport = std::make_shared<Sport>(slug, name);
            all.append(sport);
            bySlug.insert(slug, sport);
        }
        // Each slug must be spelled as in the table above, since nothing checks the two against
        // each other.
        periodSlugs = {u"tennis"_s, u"basketball"_s, u"ice-hockey"_s, u"volleyball"_s, u"cricket"_s,
                       u"american-football"_s, u"baseball"_s, u"badminton"_s, u"waterpolo"_s};
    }
};

// The local static is built on the first call, so the table is ready even if another static
// initializer asks for a sport. The language makes this first build happen once, also with several
// threads.
const FixedSports& Fixed()
{
    static const FixedSports fixed;
    return fixed;
}
} // namespace

// The reference points into the static list, which is const and never resized after construction,
// so it stays valid while that list lives.
const std::shared_ptr<Sport>& Sport::Football() { return Fixed().all[0]; }
const std::shared_ptr<Sport>& Sport::Tennis() { return Fixed().all[1]; }
const std::shared_ptr<Sport>& Sport::Basketball() { return Fixed().all[2]; }
const std::shared_ptr<Sport>& Sport::IceHockey() { return Fixed().all[3]; }
const std::shared_ptr<Sport>& Sport::Volleyball() { return Fixed().all[4]; }
const std::shared_ptr<Sport>& Sport::Handball() { return Fixed().all[5]; }
const std::shared_ptr<Sport>& Sport::Formula() { return Fixed().all[6]; }
const std::shared_ptr<Sport>& Sport::Cricket() { return Fixed().all[7]; }
const std::shared_ptr<Sport>& Sport::Rugby() { return Fixed().all[8]; }
const std::shared_ptr<Sport>& Sport::AmericanFootball() { return Fixed().all[9]; }
const std::shared_ptr<Sport>& Sport::Baseball() { return Fixed().all[10]; }
const std::shared_ptr<Sport>& Sport::Badminton() { return Fixed().all[11]; }
const std::shared_ptr<Sport>& Sport::Darts() { return Fixed().all[12]; }
const std::shared_ptr<Sport>& Sport::Futsal() { return Fixed().all[13]; }
const std::shared_ptr<Sport>& Sport::Waterpolo() { return Fixed().all[14]; }
const std::shared_ptr<Sport>& Sport::AussieRules() { return Fixed().all[15]; }
const std::shared_ptr<Sport>& Sport::Snooker() { return Fixed().all[16]; }

// The list is the caller's own, but its elements are the shared fixed sports.
QList<std::shared_ptr<Sport>> Sport::All() { return Fixed().all; }

std::shared_ptr<Sport> Sport::FromSlug(const QString& slug)
{
    if (slug.isNull())
        throw std::invalid_argument("slug");
    if (auto it = Fixed().bySlug.constFind(slug); it != Fixed().bySlug.constEnd())
        return *it;
    // An unknown slug is not added to the table: two calls with the same one give two objects,
    // which are still equal because their slugs match.
    return std::make_shared<Sport>(slug, u""_s);
}

// For slug "ice-hockey" with no name set, FromSlug finds the fixed sport, and that one's own name,
// "Ice Hockey", ends the recursion.
QString Sport::Name() const
{
    if (!_name.isNull())
        return _name;
    // FromSlug throws on a null slug, so a sport with neither name nor slug is answered here.
    if (Slug.isNull())
        return QString();
    return FromSlug(Slug)->Name();
}

// The slug decides, not the object, so a sport read from JSON gets the same answer as the fixed
// one. Football and handball are not in the set and give false.
bool Sport::HasPeriods() const { return !Slug.isNull() && Fixed().periodSlugs.contains(Slug); }

// The name is bound through its getter and setter because its field is private.
QORV_JSON_KEYS(Sport,
    JKey<&Sport::Id>("id"),
    JKey<&Sport::Name, &Sport::SetName>("name"),
    JKey<&Sport::Slug>("slug"),
    JKey<&Sport::Live>("live"),
    JKey<&Sport::Total>("total"))
QORV_JSON_PARSERS(Sport)

} // namespace Qorvalynx::API::Model
