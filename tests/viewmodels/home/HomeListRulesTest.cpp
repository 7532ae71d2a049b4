/*
 * Checks the ordering and grouping rules of the home lists as plain functions, with no container,
 * event loop or services. Small builders make records that carry just the fields a rule reads, and
 * the results are reduced to ids so that the expected order can be written as a list of numbers.
 * The inputs are deliberately out of order, so a rule that returned them unchanged would fail.
 */
#include "viewmodels/home/HomeListRules.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qt::StringLiterals;
using ViewModels::Other::HomeListRules;
using namespace API::Model;

namespace HomeListRulesTests {

// Without codes Mcc is left unset instead of being set to an empty list, so such a category has no
// country to match.
std::shared_ptr<Category> MakeCategory(int id, const QString& name, int priority, QList<int> mcc = {})
{
    auto category = std::make_shared<Category>();
    category->Id = id;
    category->Name = name;
    category->Priority = priority;
    if (!mcc.isEmpty())
        category->Mcc = mcc;
    return category;
}

// The tournament carries nothing but its id, so the grouping in these tests has no unique id or
// name to go by.
std::shared_ptr<Event> MakeEvent(int id, int tournamentId, qint64 start = 0)
{
    auto event = std::make_shared<Event>();
    event->Id = id;
    event->StartTimestamp = start;
    event->Tournament = std::make_shared<Tournament>();
    event->Tournament->Id = tournamentId;
    return event;
}

QList<int> Ids(const QList<std::shared_ptr<Event>>& events)
{
    QList<int> ids;
    for (const auto& e : events)
        ids << e->Id;
    return ids;
}

} // namespace HomeListRulesTests

using namespace HomeListRulesTests;

TEST(HomeListRules, CountryCategoriesComeFirstThenPriorityThenName)
{
    const QList<std::shared_ptr<Category>> categories = {
        MakeCategory(1, u"Spain"_s, 50), MakeCategory(2, u"Croatia"_s, 1, { 219 }), MakeCategory(3, u"England"_s, 90),
        MakeCategory(4, u"Austria"_s, 50), MakeCategory(5, u"Italy"_s, 50, { 222 }),
    };
    // Croatia (2) matches 219 and leads despite priority 1, then comes England (3) with 90.
    // Austria, Italy and Spain tie at 50 and go by name; Italy's code 222 does not match and gives
    // it no lead. The name comes from the callback, so the caller decides which text is sorted.
    const auto ordered = HomeListRules::OrderCategories(categories, 219, [](const Category& c) { return c.Name; });
    QList<int> ids;
    for (const auto& c : ordered)
        ids << c->Id;
    EXPECT_EQ(ids, (QList<int>{ 2, 3, 4, 5, 1 }));
}

TEST(HomeListRules, PinnedTournamentGroupsMoveFirstKeepingReplyOrder)
{
    const QList<std::shared_ptr<Event>> live = {
        MakeEvent(1, 10), MakeEvent(2, 20), MakeEvent(3, 10), MakeEvent(4, 30), MakeEvent(5, 40), MakeEvent(6, 30),
    };
    // Matches are gathered by tournament, and the pinned groups move ahead in reply order, not pin
    // order. Tournament 30 (matches 4, 6) appears before 40 (match 5) in the reply and stays
    // before it, although the pins are given as 40, 30.
    EXPECT_EQ(Ids(HomeListRules::PinnedTournamentsFirst(live, { 40, 30 })), (QList<int>{ 4, 6, 5, 1, 3, 2 }));
    EXPECT_EQ(Ids(HomeListRules::PinnedTournamentsFirst(live, {})), (QList<int>{ 1, 3, 2, 4, 6, 5 }));
}

TEST(HomeListRules, TournamentsShareAGroupOnlyByUniqueId)
{
    auto make = [](int id, std::optional<int> unique) {
        auto t = std::make_shared<Tournament>();
        t->Id = id;
        t->UniqueId = unique;
        return t;
    };
    // Tournaments 1 and 3 share unique id 17 and form one group at the place of the first. Two
    // missing unique ids do not count as equal, so 2 and 4 each stand alone.
    const auto groups = HomeListRules::GroupTournamentsByUniqueId({ make(1, 17), make(2, std::nullopt), make(3, 17), make(4, std::nullopt) });
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].size(), 2);
    EXPECT_EQ(groups[0][1]->Id, 3);
    EXPECT_EQ(groups[1][0]->Id, 2);
    EXPECT_EQ(groups[2][0]->Id, 4);
}

TEST(HomeListRules, GroupBySportKeepsTheSportListOrderAndDropsUnknownSports)
{
    struct Entry
    {
        int id;
        std::shared_ptr<Sport> sport;
    };
    const QList<Entry> entries = { { 1, Sport::Tennis() }, { 2, Sport::FromSlug(u"curling"_s) }, { 3, Sport::Football() },
                                   { 4, Sport::Tennis() }, { 5, nullptr } };
    // Tennis comes first in the input, yet football leads the result as it does in Sport::All().
    // Entry 2 with the slug curling and entry 5 without a sport end up in no group, and a sport
    // without entries gets none.
    const auto groups = HomeListRules::GroupBySport<Entry>(entries, Sport::All(), [](const Entry& e) { return e.sport; });
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].Sport->Slug, Sport::Football()->Slug);
    EXPECT_EQ(groups[1].Entries.size(), 2);
    EXPECT_EQ(groups[1].Entries[1].id, 4);
}

TEST(HomeListRules, YesterdayCountsWithTheComingDaysOnlyBeforeFiveInTheMorning)
{
    // A fixed offset of 3600 seconds, one hour ahead of UTC, is used for the matches and for both
    // current times.
    const QTimeZone zone(3600);
    const QDateTime yesterdayEvening(QDate(2026, 12, 16), QTime(21, 0), zone);
    const QList<std::shared_ptr<Event>> events = {
        MakeEvent(1, 1, QDateTime(QDate(2026, 12, 18), QTime(15, 0), zone).toSecsSinceEpoch()),
        MakeEvent(2, 1, yesterdayEvening.toSecsSinceEpoch()),
        MakeEvent(3, 1, QDateTime(QDate(2026, 12, 12), QTime(15, 0), zone).toSecsSinceEpoch()),
    };

    // At 3:00 on the 17th, the evening of the 16th is kept apart as Yesterday, which leaves the
    // 18th as coming and the 12th as previous.
    const auto early = HomeListRules::SplitFavoriteDays(events, QDateTime(QDate(2026, 12, 17), QTime(3, 0), zone));
    ASSERT_TRUE(early.Yesterday.has_value());
    EXPECT_EQ(early.Yesterday->Events.first()->Id, 2);
    ASSERT_EQ(early.Coming.size(), 1);
    EXPECT_EQ(early.Coming[0].Day, QDate(2026, 12, 18));
    ASSERT_EQ(early.Previous.size(), 1);

    // At 6:00 the same evening moves to the previous days. These run from oldest to newest, so the
    // 12th is at index 0 and the 16th at index 1.
    const auto later = HomeListRules::SplitFavoriteDays(events, QDateTime(QDate(2026, 12, 17), QTime(6, 0), zone));
    EXPECT_FALSE(later.Yesterday.has_value());
    ASSERT_EQ(later.Previous.size(), 2);
    EXPECT_EQ(later.Previous[1].Events.first()->Id, 2);
}
