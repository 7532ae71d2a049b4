/*
 * Sorts and groups the records behind the home lists, keeping no state between calls. Null entries
 * are dropped before a record is read, and results share the caller's records through their
 * pointers. The two tournament groupings pair a hash with a separate key list, since QHash has no
 * dependable iteration order. Splitting favorites by day builds on the day grouping, which sorts
 * by time first.
 */
#include "viewmodels/home/HomeListRules.h"

#include <QHash>
#include <QTimeZone>

#include <algorithm>

namespace Qorvalynx::ViewModels::Other {

using API::Model::Category;

QList<HomeListRules::CategoryPtr> HomeListRules::OrderCategories(QList<CategoryPtr> categories, int mobileCountryCode,
    const std::function<QString(const Category&)>& displayName)
{
    categories.removeAll(nullptr);
    auto ofCountry = [mobileCountryCode](const CategoryPtr& category) {
        return category->Mcc && category->Mcc->contains(mobileCountryCode);
    };
    // Names are resolved once per category, so the comparator only looks them up. Raw pointers
    // work as keys because the list keeps the categories alive.
    QHash<const Category*, QString> names;
    for (const auto& category : categories)
        names.insert(category.get(), displayName ? displayName(*category) : category->Name);
    std::stable_sort(categories.begin(), categories.end(), [&](const CategoryPtr& left, const CategoryPtr& right) {
        const bool leftCountry = ofCountry(left);
        const bool rightCountry = ofCountry(right);
        if (leftCountry != rightCountry)
            return leftCountry;
        // Reached only when both or neither belong to the country: a home category of priority 1
        // still precedes a foreign one of 9.
        if (left->Priority != right->Priority)
            return left->Priority > right->Priority;
        return QString::localeAwareCompare(names.value(left.get()), names.value(right.get())) < 0;
    });
    return categories;
}

QList<HomeListRules::EventPtr> HomeListRules::PinnedTournamentsFirst(const QList<EventPtr>& events, const QSet<int>& pinnedTournamentIds)
{
    // Groups by tournament id in order of first appearance; events without a tournament form one group.
    QList<int> order;
    QHash<int, QList<EventPtr>> groups;
    constexpr int NoTournament = std::numeric_limits<int>::min();
    for (const auto& event : events) {
        if (!event)
            continue;
        const int key = event->Tournament ? event->Tournament->Id : NoTournament;
        if (!groups.contains(key))
            order << key;
        groups[key] << event;
    }
    QList<EventPtr> pinned;
    QList<EventPtr> others;
    for (int key : order) {
        // With 8 pinned, events of tournaments 5, 8, 5 come out as 8, 5, 5. The sentinel test
        // keeps events without a tournament among the others, whatever the set contains.
        auto& target = (key != NoTournament && pinnedTournamentIds.contains(key)) ? pinned : others;
        target << groups.value(key);
    }
    return pinned + others;
}

QList<QList<HomeListRules::TournamentPtr>> HomeListRules::GroupTournamentsByUniqueId(const QList<TournamentPtr>& tournaments)
{
    QList<int> order;
    QHash<int, QList<TournamentPtr>> groups;
    // Keys for tournaments without a unique id: 0, -1, -2 ... so that each stands alone. A real
    // unique id is never 0 or negative.
    int freshKey = 0;
    for (const auto& tournament : tournaments) {
        if (!tournament)
            continue;
        // Unique ids 7, none, 7, none yield the keys 7, 0, 7, -1 and so three groups.
        const int key = tournament->UniqueId ? *tournament->UniqueId : freshKey--;
        if (!groups.contains(key))
            order << key;
        groups[key] << tournament;
    }
    QList<QList<TournamentPtr>> result;
    for (int key : order)
        result << groups.value(key);
    return result;
}

QList<HomeListRules::DayGroup> HomeListRules::GroupByDay(QList<EventPtr> events, const QDateTime& now)
{
    events.removeAll(nullptr);
    std::stable_sort(events.begin(), events.end(),
                     [](const EventPtr& left, const EventPtr& right) { return left->Timestamp() < right->Timestamp(); });
    QList<DayGroup> groups;
    for (const auto& event : events) {
        // The zone decides the day: 23:30 UTC falls on the next date at UTC+2.
        const QDate day = QDateTime::fromSecsSinceEpoch(event->Timestamp(), now.timeZone()).date();
        // Comparing with the last group is enough because the events are sorted by time.
        if (groups.isEmpty() || groups.last().Day != day)
            groups << DayGroup { day, {} };
        groups.last().Events << event;
    }
    return groups;
}

HomeListRules::FavoriteDays HomeListRules::SplitFavoriteDays(const QList<EventPtr>& events, const QDateTime& now)
{
    const QDate today = now.date();
    const QDateTime midnight(today, QTime(0, 0), now.timeZone());
    // At 04:30 yesterday's group is set apart; at 09:00 it goes to Previous.
    const bool earlyMorning = now >= midnight && now <= midnight.addSecs(5 * 3600);
    const QDate yesterday = today.addDays(-1);

    FavoriteDays result;
    for (const auto& group : GroupByDay(events, now)) {
        if (group.Day >= today)
            result.Coming << group;
        else if (earlyMorning && group.Day == yesterday)
            result.Yesterday = group;
        else
            result.Previous << group;
    }
    return result;
}

} // namespace Qorvalynx::ViewModels::Other
