// The match, entity, list and details records: their post-steps, derived values and equality.
#include "RecordReading.h"
#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/CategoryList.h"
#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/PlayerRating.h"
#include "api/model/Incident.h"
#include "api/model/InningScore.h"
#include "api/model/LiveChanges.h"
#include "api/model/Player.h"
#include "api/model/RoundInfo.h"
#include "api/model/Score.h"
#include "api/model/SearchComplete.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentList.h"
#include "api/model/UniqueTournament.h"
#include "api/model/Vote.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;
using namespace Qt::StringLiterals;

namespace {
using ApiTests::Stream;
using ApiTests::Tree;

// The default locale is shared by the whole process and decides the decimal sign in formatted
// numbers. Tests that compare such text use this fixture, so that "50.5" does not become "50,5" on
// another machine.
struct EnglishLocale : ::testing::Test
{
    // A default-constructed QLocale takes the current default. GoogleTest builds the fixture
    // object before it calls SetUp, so this holds the earlier locale for TearDown to restore.
    QLocale saved;
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(saved); }
};
} // namespace

TEST(Sports, FixedSportsBySlug)
{
    const auto all = Sport::All();
    // The size is asserted first because the loop below indexes both lists up to 16.
    ASSERT_EQ(all.size(), 17);
    const char* slugs[] = {"football", "tennis", "basketball", "ice-hockey", "volleyball", "handball", "formula", "cricket", "rugby",
        "american-football", "baseball", "badminton", "darts", "futsal", "waterpolo", "aussie-rules", "snooker"};
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(all[i]->Slug, QLatin1StringView(slugs[i]));
        // This compares pointers: looking up a known slug gives the shared instance itself, not an
        // equal copy.
        EXPECT_EQ(Sport::FromSlug(all[i]->Slug), all[i]);
    }
    EXPECT_EQ(Sport::FromSlug(u"ice-hockey"_s), Sport::IceHockey());
    EXPECT_EQ(Sport::IceHockey()->Name(), u"Ice Hockey"_s);
    EXPECT_EQ(Sport::Default(), Sport::Football());

    // Slugs are matched with their case, so "Ice-Hockey" is unknown. Unlike a fixed sport, an
    // unknown one is a new object on every call, with an empty name and no periods.
    auto unknown = Sport::FromSlug(u"Ice-Hockey"_s);
    EXPECT_NE(unknown, Sport::FromSlug(u"Ice-Hockey"_s));
    EXPECT_EQ(unknown->Name(), u""_s);
    EXPECT_FALSE(unknown->HasPeriods());
    EXPECT_THROW(Sport::FromSlug(QString()), std::invalid_argument);

    // All() hands out a list of the caller's own; removing an entry from it must leave the fixed
    // set at 17.
    auto list = Sport::All();
    list.removeFirst();
    EXPECT_EQ(Sport::All().size(), 17);

    for (auto s : {Sport::Tennis(), Sport::Waterpolo(), Sport::FromSlug(u"cricket"_s)})
        EXPECT_TRUE(s->HasPeriods());
    for (auto s : {Sport::Football(), Sport::Snooker()})
        EXPECT_FALSE(s->HasPeriods());
}

TEST(Sports, ReadSportTakesTheFixedName)
{
    // The JSON has no name, so reading fills it in from the fixed sport with the same slug. A name
    // in the JSON, such as "Soccer" below, takes precedence.
    auto tennis = Stream<Sport>(R"({"slug": "tennis", "live": 3})");
    ASSERT_NE(tennis, nullptr);
    EXPECT_EQ(tennis->Name(), u"Tennis"_s);
    EXPECT_EQ(tennis->Live, 3);
    EXPECT_TRUE(tennis->HasPeriods());
    EXPECT_TRUE(*tennis == *Sport::Tennis());
    auto own = Stream<Sport>(R"({"slug": "football", "name": "Soccer"})");
    EXPECT_EQ(own->Name(), u"Soccer"_s);
    // The pointers are dereferenced, so contents are compared and not identity. A name of its own
    // does not make the record a different sport.
    EXPECT_TRUE(*own == *Sport::Football());
}

TEST(Events, StatusTests)
{
    auto bare = Stream<Event>(R"({"id": 5})");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Id, 5);
    EXPECT_EQ(bare->Status, nullptr);
    // Every status test must answer false when Status is null, without dereferencing it.
    EXPECT_FALSE(bare->IsLive() || bare->IsNotStarted() || bare->IsFinished() || bare->IsCanceled() || bare->IsPostponed()
        || bare->IsSuspended() || bare->IsInterrupted() || bare->WillContinue());

    auto live = Stream<Event>(R"({"id": 1, "status": {"code": 6, "description": "1st half", "type": "inprogress"}})");
    EXPECT_TRUE(live->IsLive());
    EXPECT_FALSE(live->IsFinished() || live->IsNotStarted());
    // The type is compared with its case, so "InProgress" does not count as live.
    auto other = Stream<Event>(R"({"id": 1, "status": {"type": "InProgress"}})");
    EXPECT_FALSE(other->IsLive());
    // The type alone is enough for the test, without a status code. The flag is read here from the
    // token tree and below from the stream, as the two readers must agree.
    auto finished = Tree<Event>(R"({"status": {"type": "finished"}, "hasTime": true})");
    EXPECT_TRUE(finished->IsFinished());
    EXPECT_TRUE(finished->HasTime);
    EXPECT_TRUE(Stream<Event>(R"({"hasTime": true})")->HasTime);
}

TEST(Events, CoverageTimestampAndEquality)
{
    EXPECT_TRUE(Stream<Event>(R"({"coverage": -1})")->HasLowCoverage());
    EXPECT_FALSE(Stream<Event>(R"({"coverage": 0})")->HasLowCoverage());

    // A null end time leaves the optional empty, and Timestamp() then falls back to the start,
    // here 100.
    auto noEnd = Stream<Event>(R"({"startTimestamp": 100, "endTimestamp": null})");
    EXPECT_FALSE(noEnd->EndTimestamp);
    EXPECT_EQ(noEnd->Timestamp(), 100);

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The current time lies inside this interval, from 100 seconds ago to 100 seconds ahead, so
    // Timestamp() returns the current time instead of the start.
    Event running;
    running.StartTimestamp = now - 100;
    running.EndTimestamp = now + 100;
    const qint64 first = running.Timestamp();
    // The clock may tick between the two readings, hence "at least" and not "equal".
    EXPECT_GE(first, now);
    running.EndTimestamp = now - 50; // the interval has passed: the cached value stays
    EXPECT_EQ(running.Timestamp(), first);

    auto a = Stream<Event>(R"({"id": 9, "note": "a"})");
    auto b = Stream<Event>(R"({"id": 9, "note": "b"})");
    // Equal ids are enough for equality, whatever else the JSON held. The hashes must then match
    // as well, or hashed containers would treat the two as different keys.
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(qHash(*a), qHash(*b));
    EXPECT_TRUE(ObjectEquals(a, b));
    EXPECT_FALSE(ObjectEquals(a, std::shared_ptr<Event>()));
}

TEST(Events, ScoresAndText)
{
    auto s = Stream<Score>(R"({"current": 2})");
    EXPECT_EQ(s->Current, 2);
    EXPECT_FALSE(s->IsEmpty());
    EXPECT_FALSE(Stream<Score>(R"({"point": "15"})")->IsEmpty());
    // Period scores alone do not make a score non-empty; the records above count as filled through
    // "current" or "point".
    auto p2 = Stream<Score>(R"({"period2": 1, "overtime": 4})");
    EXPECT_TRUE(p2->IsEmpty());
    EXPECT_EQ(p2->GetPeriodScore(u"period2"_s), 1);
    EXPECT_EQ(p2->GetPeriodScore(u"overtime"_s), 4);
    // Periods are looked up by their exact JSON name. Another case, or a field that is not a
    // period such as "current", gives no value, while a null name is a caller's error and throws.
    EXPECT_FALSE(p2->GetPeriodScore(u"Period2"_s));
    EXPECT_FALSE(Stream<Score>(R"({"current": 3})")->GetPeriodScore(u"current"_s));
    EXPECT_THROW(p2->GetPeriodScore(QString()), std::invalid_argument);

    auto e = Stream<Event>(R"({"homeTeam": {"name": "A"}, "awayTeam": {"name": "B"}, "homeScore": {"current": 1}, "awayScore": {"period1": 0}})");
    // The away score exists but has no current value, so its number is blank while the space
    // around it stays: "A 1 - ", nothing, then " B" gives two spaces. With neither score present,
    // the text is "A - B".
    EXPECT_EQ(e->ToString(), u"A 1 -  B"_s);
    auto plain = Stream<Event>(R"({"homeTeam": {"name": "A"}, "awayTeam": {"name": "B"}})");
    EXPECT_EQ(plain->ToString(), u"A - B"_s);

    auto innings = Stream<Score>(R"({"innings": {"1": {"score": 245, "wickets": 6, "overs": 50.5, "inningDeclare": 1}, "2": {"score": 12}}})");
    ASSERT_TRUE(innings->Innings);
    EXPECT_EQ(innings->Innings->Keys(), (QList<QString>{u"1"_s, u"2"_s}));
}

TEST_F(EnglishLocale, InningsText)
{
    InningScore s;
    s.Score = 245;
    s.Wickets = 6;
    s.Overs = 50.5;
    s.InningDeclare = 1;
    // The parts are runs, a slash, wickets, "d" for a declared inning and the overs in brackets.
    // With InningDeclare at 0 the "d" goes together with its space.
    EXPECT_EQ(s.ToString(), u"245/6 d (50.5)"_s);
    s.InningDeclare = 0;
    EXPECT_EQ(s.ToString(), u"245/6 (50.5)"_s);
}

TEST(Entities, TeamTakesItsTournamentsSportWhenStreamed)
{
    // Both readers get the same text but differ by design of their post-steps. Streaming replaces
    // the team's football with the tennis of its tournament's category, while the token tree keeps
    // football.
    const char* json = R"({"id": 1, "sport": {"slug": "football"}, "tournament": {"id": 2, "category": {"sport": {"slug": "tennis"}}}})";
    auto streamed = Stream<Team>(json);
    ASSERT_TRUE(streamed && streamed->Sport);
    EXPECT_EQ(streamed->Sport->Slug, u"tennis"_s);
    auto tree = Tree<Team>(json);
    EXPECT_EQ(tree->Sport->Slug, u"football"_s);

    // The sport also travels the other way: this tournament has none of its own, so it takes the
    // team's.
    auto lent = Stream<Team>(R"({"sport": {"slug": "darts"}, "tournament": {"id": 4}})");
    ASSERT_TRUE(lent->Tournament->Sport());
    EXPECT_EQ(lent->Tournament->Sport()->Slug, u"darts"_s);

    // The streaming reader returns null when it met no field it knows, so callers must check for
    // that. The token-tree reader returns a record with default values.
    EXPECT_EQ(Stream<Team>(R"({"unknown": 1})"), nullptr);
    EXPECT_NE(Tree<Team>(R"({"unknown": 1})"), nullptr);
}

TEST(Entities, PlayerPositionsAndSport)
{
    auto footballer = Stream<Player>(R"({"position": "F", "team": {"sport": {"slug": "football"}}})");
    EXPECT_EQ(footballer->TwoLetterPosition(), u"FW"_s);
    // The letter is expanded for football alone: "F" becomes "FW" there and stays "F" for
    // basketball.
    auto basket = Stream<Player>(R"({"position": "F", "team": {"sport": {"slug": "basketball"}}})");
    EXPECT_EQ(basket->TwoLetterPosition(), u"F"_s);
    auto noTeam = Stream<Player>(R"({"position": "G"})");
    EXPECT_EQ(noTeam->Sport(), nullptr);
    // Without a team there is no sport, and the position is still expanded as in football.
    EXPECT_EQ(noTeam->TwoLetterPosition(), u"GK"_s);
    EXPECT_EQ(Stream<Player>(R"({"position": "PG"})")->TwoLetterPosition(), u"PG"_s);
    EXPECT_TRUE(Stream<Player>(R"({"id": 3})")->TwoLetterPosition().isNull());
}

TEST_F(EnglishLocale, MarketValues)
{
    // The unit is chosen before rounding. 999999 is below a million, so it is divided by 1000, and
    // 999.999 rounds to "1000K" instead of becoming "1M".
    const std::pair<std::optional<qint64>, QString> cases[] = {
        {950, u"950 EUR"_s}, {1000, u"1K EUR"_s}, {1500000, u"1.5M EUR"_s}, {999999, u"1000K EUR"_s}, {2500000000, u"2.5B EUR"_s}};
    for (const auto& [value, text] : cases) {
        Player p;
        p.MarketValue = value;
        p.MarketValueCurrency = u"EUR"_s;
        EXPECT_EQ(p.MarketValueFormatted(), text);
    }
    Player none;
    EXPECT_TRUE(none.MarketValueFormatted().isNull());
    Player noCurrency;
    noCurrency.MarketValue = 1000;
    // A missing currency leaves the separating space at the end, whereas a missing value gives
    // null text and not "0".
    EXPECT_EQ(noCurrency.MarketValueFormatted(), u"1K "_s);
}

TEST(Entities, TournamentEqualityAndNames)
{
    auto a = Stream<Tournament>(R"({"id": 3, "uniqueId": 5})");
    auto b = Stream<Tournament>(R"({"id": 3})");
    // The ids match, but one record has a uniqueId and the other does not, so they differ.
    EXPECT_FALSE(*a == *b);
    // Traced by hand: 3 * 397 is 1191, and 1191 ^ 5 is 1186. Both ids enter the hash, as both
    // enter the comparison.
    EXPECT_EQ(qHash(*a), size_t((3u * 397u) ^ 5u));
    // A unique name made of spaces counts as missing, so the plain name is used.
    auto blank = Stream<Tournament>(R"({"name": "Cup", "uniqueName": "  "})");
    EXPECT_EQ(blank->UniqueNameOrName(), u"Cup"_s);
    UniqueTournament unique;
    unique.Id = 8;
    // No sport was set, so the converted tournament falls back to football; its UniqueId comes
    // from the unique tournament's Id.
    EXPECT_EQ(unique.ToTournament()->Sport(), Sport::Football());
    EXPECT_EQ(unique.ToTournament()->UniqueId, 8);
}

TEST(EventLists, FlatListCarriesGroupContext)
{
    // Tournament, category and season stand beside the events in the JSON, and the sport stands
    // once at the top. ToFlatList has to hand them down to every event.
    auto list = Stream<EventList>(R"({"sport": {"slug": "ice-hockey"}, "tournaments": [
        {"tournament": {"id": 1, "hasEventPlayerStatistics": true}, "category": {"id": 10}, "season": {"id": 100},
         "events": [{"id": 11, "homeTeam": {"id": 1, "subTeams": [{"id": 5}, {"id": 6}]}, "awayTeam": {"id": 2}}, {"id": 12, "homeTeam": {"id": 3}, "awayTeam": {"id": 4}}]},
        {"tournament": {"id": 2}, "category": {"id": 20}, "season": {"id": 200},
         "events": [{"id": 21, "homeTeam": {"id": 7}, "awayTeam": {"id": 8}}]}]})");
    ASSERT_NE(list, nullptr);
    const auto flat = list->ToFlatList();
    ASSERT_EQ(flat.size(), 3);
    const auto& groups = *list->Tournaments;
    EXPECT_EQ(flat[0]->Id, 11);
    EXPECT_EQ(flat[2]->Id, 21);
    // These checks compare pointers, so the event refers to its group's own objects and a later
    // change to the group shows in the event.
    EXPECT_EQ(flat[0]->Tournament, groups[0]->Tournament);
    EXPECT_EQ(flat[2]->Season, groups[1]->Season);
    EXPECT_EQ(groups[1]->Tournament->Category, groups[1]->Category);
    EXPECT_EQ(groups[1]->Tournament->Season, groups[1]->Season);
    EXPECT_EQ(groups[0]->Category->Sport, list->Sport);
    // The tournament's flag is passed on to both events of its group, and the second group, which
    // lacks it, stays false.
    EXPECT_TRUE(flat[0]->HasEventPlayerStatistics && flat[1]->HasEventPlayerStatistics);
    EXPECT_FALSE(flat[2]->HasEventPlayerStatistics);
    // The sport reaches nested records too: from the list to the home team and on to its second
    // sub-team.
    EXPECT_EQ(flat[0]->HomeTeam->SubTeams->at(1)->Sport, list->Sport);
    EXPECT_EQ(flat[2]->AwayTeam->Sport, list->Sport);
    // A second call returns the same event objects in the same order, so repeating it neither
    // copies nor duplicates anything.
    EXPECT_EQ(list->ToFlatList(), flat);

    // "rows" is a known field, so a record exists even without tournaments, and its flat list is
    // empty. An unknown field alone gives null.
    EXPECT_TRUE(Stream<EventList>(R"({"rows": 0})")->ToFlatList().isEmpty());
    EXPECT_EQ(Stream<EventList>(R"({"x": 0})"), nullptr);
}

TEST(EventLists, FlatListGivesAPlayersRatingItsMatch)
{
    // The rating in the JSON names neither its match nor the start time. Flattening copies both
    // from the event that holds it: 31 and 1700000000.
    auto list = Stream<EventList>(R"({"sport": {"slug": "football"}, "tournaments": [
        {"tournament": {"id": 1}, "category": {"id": 10}, "season": {"id": 100},
         "events": [{"id": 31, "startTimestamp": 1700000000, "homeTeam": {"id": 1}, "awayTeam": {"id": 2},
                     "playerMatchInfo": {"rating": "7.4", "playedAt": 2}},
                    {"id": 32, "startTimestamp": 1700090000, "homeTeam": {"id": 3}, "awayTeam": {"id": 4}}]}]})");
    ASSERT_NE(list, nullptr);
    const auto flat = list->ToFlatList();
    ASSERT_EQ(flat.size(), 2);
    ASSERT_NE(flat[0]->PlayerMatchInfo, nullptr);
    EXPECT_EQ(flat[0]->PlayerMatchInfo->EventId, 31);
    EXPECT_EQ(flat[0]->PlayerMatchInfo->StartTimestamp, 1700000000);
    EXPECT_EQ(flat[0]->PlayerMatchInfo->Rating, u"7.4"_s);
    EXPECT_EQ(flat[1]->PlayerMatchInfo, nullptr);
}

TEST(EventLists, ListRecords)
{
    // When streamed, a list without a usable element is null, and so is an object where an array
    // is expected. The token tree instead gives a list of size 0 for "[]" and of size 1 for
    // "[{}]".
    EXPECT_EQ(Stream<TournamentList>("[]"), nullptr);
    EXPECT_EQ(Stream<TournamentList>("[{}]"), nullptr);
    EXPECT_EQ(Stream<TournamentList>(R"({"id": 3})"), nullptr);
    auto one = Stream<TournamentList>(R"([{"id": 3}])");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->size(), 1);
    EXPECT_EQ(Tree<TournamentList>("[]")->size(), 0);
    EXPECT_EQ(Tree<TournamentList>("[{}]")->size(), 1);
    auto cats = Stream<CategoryList>(R"([{"id": 1, "mcc": [219, 220], "tournamentIds": [1]}])");
    EXPECT_EQ(cats->at(0)->Mcc, (QList<int>{219, 220}));
}

TEST(Details, IncidentsRoundsAndDetails)
{
    auto goal = Stream<Incident>(R"({"incidentType": "goal", "time": 12})");
    // The class is derived from the incidentType text after reading, with its case; "Goal" or a
    // missing type ends as Unknown, not as a failed read.
    EXPECT_EQ(goal->IncidentClass, Incident::Class::Goal);
    EXPECT_EQ(goal->Time, 12);
    EXPECT_EQ(Stream<Incident>(R"({"incidentType": "Goal"})")->IncidentClass, Incident::Class::Unknown);
    auto noType = Stream<Incident>(R"({"text": "HT"})");
    EXPECT_EQ(noType->IncidentClass, Incident::Class::Unknown);
    EXPECT_FALSE(noType->Time);
    EXPECT_EQ(Tree<Incident>(R"({"incidentType": "penaltyTaker"})")->IncidentClass, Incident::Class::PenaltyTaker);

    // A round number of 0 counts as no round, even when a name is given.
    EXPECT_TRUE(Stream<RoundInfo>(R"({"round": 0, "name": "Final"})")->IsEmpty());

    // Nulls and loose types are mixed on purpose: a null game gives a null pointer, a null vote an
    // empty optional, and the quoted "3" is read as the number 3.
    auto details = Stream<EventDetails>(R"({"game": null, "hasOdds": true, "vote": {"vote1": null, "vote2": 12, "voteX": "3"}})");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->Game, nullptr);
    EXPECT_TRUE(details->HasOdds);
    EXPECT_FALSE(details->Vote->Vote1);
    EXPECT_EQ(details->Vote->Vote2, 12);
    EXPECT_EQ(details->Vote->VoteX, 3);
    EXPECT_EQ(Stream<EventDetails>(R"({"other": 1})"), nullptr);
}

TEST(LiveChangeRecords, ChangesAndSearch)
{
    auto c = Stream<LiveChanges>(R"({"changes": ["homeScore.current", "status.code"], "changeTimestamp": 1})");
    EXPECT_EQ(c->Changes->size(), 2);
    EXPECT_EQ(c->ChangeTimestamp, 1);
    // Quoted numbers are not accepted everywhere: here "1" leaves the timestamp at 0, although a
    // vote count given as text is converted.
    EXPECT_EQ(Stream<LiveChanges>(R"({"changeTimestamp": "1"})")->ChangeTimestamp, 0);
    auto s = Stream<SearchComplete>(R"({"teams": ["A", "B"]})");
    EXPECT_EQ(s->Teams->size(), 2);
    // Lists absent from the JSON stay unset and are not created empty, so a caller has to test
    // them before use.
    EXPECT_FALSE(s->Events || s->Players || s->Tournaments);
    EXPECT_EQ(Stream<SearchComplete>("{}"), nullptr);
}
