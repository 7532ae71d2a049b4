/*
 * Reads the service's match lists with the client's record readers and holds the replies against
 * one another. Totals given by one reply, such as a sport's live count or a category's match
 * count, are compared with the lists fetched for that sport or category. Each test sends its
 * requests through the fixture's Get and passes the body to ReadRecord, ReadList or a dictionary
 * parser. An ASSERT guards a result that later lines dereference, while an EXPECT lets the loop go
 * on to the next match. The paths name 2026-03-14 outright, so the expected counts hold for that
 * day's schedule.
 */
#include "SampleServiceFixture.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/CategoryList.h"
#include "api/model/DefaultTournament.h"
#include "api/model/Event.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/RoundInfo.h"
#include "api/model/Score.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;

namespace Qorvalynx::Tests {

TEST_F(SampleServiceTest, LiveListsOfEverySportReadIntoWellFormedMatches)
{
    int live = 0;
    for (const auto& sport : Sport::All()) {
        SCOPED_TRACE(sport->Slug.toStdString());
        const auto reply = Get(u"/list/live/"_s + sport->Slug);
        ASSERT_EQ(reply.Status, 200);
        const auto list = ReadRecord<EventList>(reply.Body);
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->Sport);
        // Compares the sports by value, since the list holds its own parsed object and not the one
        // from Sport::All().
        EXPECT_EQ(*list->Sport, *sport);
        const auto events = list->ToFlatList();
        // Rows must count the matches themselves, so it is held against the flattened list and not
        // against the number of groups.
        EXPECT_EQ(list->Rows, events.size());
        for (const auto& e : events) {
            EXPECT_TRUE(e->IsLive()) << e->Id;
            // The checks below dereference these members, so a missing one ends the whole test
            // here instead of crashing it.
            ASSERT_TRUE(e->HomeTeam && e->AwayTeam && e->HomeScore && e->AwayScore && e->Tournament && e->Season);
            EXPECT_NE(e->HomeTeam->Id, e->AwayTeam->Id);
            EXPECT_FALSE(e->HomeTeam->Name.isEmpty());
            EXPECT_TRUE(e->HomeScore->Current.has_value());
            EXPECT_LE(e->StartTimestamp, Now());
            EXPECT_TRUE(e->Tournament->Category);
            // In a break no period clock runs, so StatusTime is required only outside Halftime and
            // Pause, and only where the match has a time at all.
            if (e->HasTime && e->Status->Description != u"Halftime" && e->Status->Description != u"Pause") {
                ASSERT_TRUE(e->StatusTime);
                EXPECT_LE(e->StatusTime->Timestamp, Now());
                EXPECT_GT(e->StatusTime->Max, e->StatusTime->Initial);
            }
        }
        live += int(events.size());
    }
    // Each side plays about once a week or twice in a fortnight: a few live matches in most sports.
    EXPECT_GE(live, 15);
}

TEST_F(SampleServiceTest, SportsOfADayCountSeveralHundredMatchesAndTheLiveOnes)
{
    const auto reply = Get(u"/list/sports/2026-03-14/0"_s);
    ASSERT_EQ(reply.Status, 200);
    auto doc = JsonDocument::Parse(reply.Body);
    ASSERT_TRUE(doc);
    // The cast picks the Sport::Parse signature that takes a JsonReader, so that the function can
    // be passed as the value parser.
    const auto sports = JsonParser::ParseDictionary<std::shared_ptr<Sport>>(
        doc->Reader(), static_cast<std::shared_ptr<Sport> (*)(JsonReader)>(&Sport::Parse));
    ASSERT_TRUE(sports);
    EXPECT_EQ(sports->Size(), 17u);
    int total = 0;
    for (const auto& [slug, sport] : *sports) {
        EXPECT_EQ(slug, sport->Slug);
        EXPECT_FALSE(sport->Name().isEmpty());
        total += sport->Total;
        const auto liveList = ReadRecord<EventList>(Get(u"/list/live/"_s + slug).Body);
        // A live list that can't be read counts as 0 rows, so it agrees only with a sport that
        // reports no live matches.
        EXPECT_EQ(sport->Live, liveList ? liveList->Rows : 0) << slug.toStdString();
    }
    EXPECT_GE(total, 200);
}

TEST_F(SampleServiceTest, CategoriesOfADayAgreeWithTheirScheduledLists)
{
    for (const QString& slug : {u"football"_s, u"tennis"_s, u"ice-hockey"_s}) {
        SCOPED_TRACE(slug.toStdString());
        const auto reply = Get(u"/list/categories/"_s + slug + u"/2026-03-14/0"_s);
        ASSERT_EQ(reply.Status, 200);
        const auto categories = ReadRecord<CategoryList>(reply.Body);
        ASSERT_TRUE(categories);
        ASSERT_FALSE(categories->isEmpty());
        int live = 0;
        for (const auto& category : *categories) {
            // One more request for each category: its summary numbers must match the list a user
            // would open from it.
            const auto scheduled = ReadRecord<EventList>(
                Get(u"/list/scheduled/"_s + slug + u'/' + QString::number(category->Id) + u"/2026-03-14"_s).Body);
            ASSERT_TRUE(scheduled);
            const auto events = scheduled->ToFlatList();
            EXPECT_EQ(events.size(), category->TotalEvents);
            int categoryLive = 0;
            for (const auto& e : events) {
                EXPECT_EQ(e->Tournament->Category->Id, category->Id);
                categoryLive += e->IsLive() ? 1 : 0;
            }
            EXPECT_EQ(categoryLive, category->LiveEvents);
            live += categoryLive;
        }
        // Summed over all categories of the sport, so a single category may well have no live
        // match.
        EXPECT_GT(live, 0);
    }
}

// A competition plays its rounds in order: no match of a round kicks off before a match of an
// earlier round of the same competition (the games tab groups them by round as they come).
TEST_F(SampleServiceTest, ACompetitionsRoundsKickOffInTheirOrder)
{
    const auto categories = ReadRecord<CategoryList>(Get(u"/list/categories/football/2026-03-14/0"_s).Body);
    ASSERT_TRUE(categories);
    int tournaments = 0;
    for (const auto& category : *categories) {
        // A category without tournament ids yields an empty list and is passed over without a
        // request.
        for (const int id : category->TournamentIds.value_or(QList<int>())) {
            const auto season = ReadRecord<EventList>(Get(u"/tournament/"_s + QString::number(id) + u"/events"_s).Body);
            ASSERT_TRUE(season);
            auto events = season->ToFlatList();
            // Matches with the same kick-off keep the order of the reply. Comparing neighbours is
            // then enough: rounds 3, 3, 4 pass, while 3, 4, 3 fails at the last match.
            std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a->StartTimestamp < b->StartTimestamp; });
            for (qsizetype i = 1; i < events.size(); ++i)
                EXPECT_LE(events[i - 1]->RoundInfo->Round, events[i]->RoundInfo->Round)
                    << "tournament " << id << ": match " << events[i]->Id;
            // A competition with a single match has no pair to compare, so it doesn't count as
            // checked.
            tournaments += events.size() > 1 ? 1 : 0;
        }
        // Tested after a whole category, so the loop ends with the category that brings the count
        // to 7 or more and spares the remaining requests.
        if (tournaments > 6)
            break;
    }
    EXPECT_GT(tournaments, 3);
}

TEST_F(SampleServiceTest, PopularDatesAndDefaultCompetitionsAnswer)
{
    const auto popular = ReadRecord<EventList>(Get(u"/list/popular/football"_s).Body);
    ASSERT_TRUE(popular);
    EXPECT_FALSE(popular->ToFlatList().isEmpty());

    auto doc = JsonDocument::Parse(Get(u"/list/eventdates/football/2026-03-14/3600"_s).Body);
    ASSERT_TRUE(doc);
    // Each value is itself an optional list, because ParseArray can fail. That is why the check
    // below dereferences twice: once for the entry found, once for the list in it.
    const auto dates = JsonParser::ParseDictionary<std::optional<QList<int>>>(
        doc->Reader(), [](JsonReader r) { return JsonParser::ParseArray<int>(r); });
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->Size(), 7u);
    ASSERT_TRUE(dates->Find(u"2026-03-14"_s));
    EXPECT_FALSE((*dates->Find(u"2026-03-14"_s))->isEmpty());

    const auto defaults = ReadList<DefaultTournament>(Get(u"/list/default-tournaments/999"_s).Body);
    ASSERT_TRUE(defaults);
    ASSERT_FALSE(defaults->isEmpty());
    EXPECT_GT(defaults->front()->TournamentId, 0);
}

TEST_F(SampleServiceTest, UnknownSportsAndMalformedArgumentsGiveNotFound)
{
    EXPECT_EQ(Get(u"/list/live/curling"_s).Status, 404);
    // Well formed, yet still a 404: the path pairs football with category id 1.
    EXPECT_EQ(Get(u"/list/scheduled/football/1/2026-03-14"_s).Status, 404);
    // The date is written day first, where the other requests use year-month-day.
    EXPECT_EQ(Get(u"/list/scheduled/football/100/14.03.2026"_s).Status, 404);
    EXPECT_EQ(Get(u"/list/categories/football/2026-03-14/abc"_s).Status, 404);
    EXPECT_EQ(Get(u"/no/such/path"_s).Status, 404);
}

} // namespace Qorvalynx::Tests
