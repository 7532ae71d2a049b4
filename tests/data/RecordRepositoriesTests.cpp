/*
 * Checks that the event, team, league and player repositories, and the unit of work over them,
 * store records and read them back as expected. Each test creates its own TempDatabase, builds
 * repositories on its context, adds records from the builders and compares what comes back. Some
 * tests also go through db.Connection() to read raw column values or to prepare and alter rows
 * behind a repository. Absent values, rejected records and rollback get as much attention as plain
 * round trips.
 */
#include "DatabaseTestSupport.h"
#include "RecordBuilders.h"

#include "api/model/Category.h"
#include "api/model/Score.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "data/database/ArgumentException.h"
#include "data/repositories/EventsRepository.h"
#include "data/repositories/LeaguesRepository.h"
#include "data/repositories/PlayersRepository.h"
#include "data/repositories/TeamsRepository.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::Repositories;
using namespace Qorvalynx::Tests;
using Qorvalynx::Database::ArgumentException;

namespace {

// Fills nearly all optional parts of one event with distinct values, stores it and compares the
// parts after reading it back. The away score and the away sub teams are left unset on purpose, so
// the same event also shows how missing parts are rebuilt.
TEST(EventsRepository, RoundTripKeepsEveryStoredPart)
{
    TempDatabase db;
    EventsRepository events(db.Context);
    auto event = MakeEvent(10, 100, 200, 7, 70);
    event->Visible = true;
    event->Status->Code = 6;
    event->StatusDescription = u"1st half"_s;
    event->Season = std::make_shared<Season>();
    event->Season->Id = 33;
    event->Season->Name = u"2026/27"_s;
    event->CardsCode = u"10"_s;
    event->WinnerCode = 2;
    event->AggregatedWinnerCode = 1;
    event->HomeScore = std::make_shared<Score>();
    event->HomeScore->Current = 2;
    event->HomeScore->Period1 = 1;
    event->HomeScore->Period2 = 0; // a 0 stays a 0
    event->HomeScore->Aggregated = 4;
    event->HomeScore->Point = u"40"_s;
    event->EndTimestamp = 1'700'007'200;
    event->HasHighlights = true;
    event->HasScoreGraph = true;
    event->CalculatedHomeScore = u"2"_s;
    event->LastPeriod = u"period2"_s;
    event->FirstToServe = 1;
    event->StatusTime = std::make_shared<StatusTime>();
    event->StatusTime->Prefix = u"'"_s;
    event->StatusTime->Initial = 2700;
    event->StatusTime->Max = 5400;
    event->StatusTime->Timestamp = 1'700'000'500;
    // Zero is a real value here and must survive; -1 is the value that means absent.
    event->StatusTime->Extra = 0;
    auto sub = [](int id, const QString& name) {
        auto team = std::make_shared<Team>();
        team->Id = id;
        team->Name = name;
        return team;
    };
    // Three sub teams go in, one more than is kept, so the size check below can show the cut to
    // two.
    event->HomeTeam->SubTeams = QList<std::shared_ptr<Team>>{sub(1, u"A"_s), sub(2, u"B"_s), sub(3, u"C"_s)};
    events.Add({event});

    const auto back = events.GetByPK(10);
    ASSERT_TRUE(back);
    // A different object shows that the event was rebuilt and is not the pointer passed to Add;
    // otherwise the comparisons below would only compare the event with itself.
    EXPECT_NE(back.get(), event.get());
    // The test never sets this field. The repository stamps it, and this is the time in effect as
    // long as SetNow has not been called.
    EXPECT_EQ(back->LastRefreshTimestamp, 1'700'000'000);
    EXPECT_TRUE(back->Visible);
    EXPECT_EQ(back->Status->Code, 6);
    EXPECT_EQ(back->Status->Type, u"inprogress"_s);
    EXPECT_EQ(back->StatusDescription, u"1st half"_s);
    EXPECT_EQ(back->Sport->Slug, u"football"_s);
    // Dereferenced to compare the contents of the two sports, not their pointers.
    EXPECT_EQ(*back->Sport, *Sport::Football());
    EXPECT_EQ(back->Tournament->Id, 7);
    EXPECT_EQ(back->Tournament->UniqueId, 70);
    EXPECT_EQ(back->Tournament->Category->Name, u"England"_s);
    EXPECT_EQ(back->Tournament->Category->Flag, u"england"_s);
    EXPECT_EQ(back->Season->Id, 33);
    // Compares pointers: the event and its tournament must share one Season object after reading.
    EXPECT_EQ(back->Tournament->Season, back->Season);
    EXPECT_EQ(back->CardsCode, u"10"_s);
    EXPECT_EQ(back->WinnerCode, 2);
    EXPECT_EQ(back->AggregatedWinnerCode, 1);
    EXPECT_EQ(back->HomeTeam->Name, u"Home 100"_s);
    ASSERT_TRUE(back->HomeTeam->SubTeams);
    ASSERT_EQ(back->HomeTeam->SubTeams->size(), 2); // the first two only
    EXPECT_EQ(back->HomeTeam->SubTeams->at(1)->Name, u"B"_s);
    // The sub lambda sets no sport, so the slug seen here was supplied by the repository.
    EXPECT_EQ(back->HomeTeam->SubTeams->at(1)->Sport->Slug, u"football"_s);
    // Sub teams that were never given come back as an empty list, not as an absent one. The
    // assertion has to precede the dereference on the next line.
    ASSERT_TRUE(back->AwayTeam->SubTeams);
    EXPECT_TRUE(back->AwayTeam->SubTeams->isEmpty());
    EXPECT_EQ(back->HomeScore->Current, 2);
    EXPECT_EQ(back->HomeScore->Period1, 1);
    EXPECT_EQ(back->HomeScore->Period2, 0);
    EXPECT_FALSE(back->HomeScore->Period3); // never sent: still absent
    EXPECT_EQ(back->HomeScore->Aggregated, 4);
    EXPECT_EQ(back->HomeScore->Point, u"40"_s);
    EXPECT_EQ(back->AwayScore->Current, 0); // no score at all: current 0, periods absent
    EXPECT_FALSE(back->AwayScore->Period1);
    EXPECT_FALSE(back->AwayScore->Aggregated);
    EXPECT_TRUE(back->AwayScore->Point.isNull());
    EXPECT_EQ(back->StartTimestamp, event->StartTimestamp);
    EXPECT_EQ(back->EndTimestamp, 1'700'007'200);
    EXPECT_TRUE(back->HasHighlights);
    EXPECT_TRUE(back->HasScoreGraph);
    EXPECT_EQ(back->CalculatedHomeScore, u"2"_s);
    EXPECT_EQ(back->LastPeriod, u"period2"_s);
    EXPECT_EQ(back->FirstToServe, 1);
    ASSERT_TRUE(back->StatusTime);
    EXPECT_EQ(back->StatusTime->Prefix, u"'"_s);
    EXPECT_EQ(back->StatusTime->Initial, 2700);
    EXPECT_EQ(back->StatusTime->Max, 5400);
    EXPECT_EQ(back->StatusTime->Extra, 0);
}

// Looks at absence from both sides: first through GetByPK, then in the raw columns of the same
// row. Both events go in with one Add, so a full and a bare record pass through the same call.
TEST(EventsRepository, AbsentPartsComeBackAsTheFormatSays)
{
    TempDatabase db;
    EventsRepository events(db.Context);
    auto bare = MakeEvent(11, 100, 200, 7, std::nullopt); // no season, scores, end, status time, unique id
    auto sentinel = MakeEvent(12, 100, 200, 7, 70);
    sentinel->StatusTime = std::make_shared<StatusTime>();
    // These three are valid, so only Extra can be the reason the status time is missing after
    // reading.
    sentinel->StatusTime->Initial = 10;
    sentinel->StatusTime->Max = 20;
    sentinel->StatusTime->Timestamp = 30;
    sentinel->StatusTime->Extra = -1; // one -1 drops the whole status time
    events.Add({bare, sentinel});

    const auto back = events.GetByPK(11);
    EXPECT_EQ(back->EndTimestamp, 0);
    EXPECT_FALSE(back->StatusTime);
    // A season object exists even though none was stored, so callers see Id 0 and a null name
    // instead of a null pointer.
    ASSERT_TRUE(back->Season);
    EXPECT_EQ(back->Season->Id, 0);
    EXPECT_TRUE(back->Season->Name.isNull());
    // The empty optional does not survive: std::nullopt went in and 0 comes out.
    EXPECT_EQ(back->Tournament->UniqueId, 0);
    EXPECT_FALSE(events.GetByPK(12)->StatusTime);
    // No event 13 was added; an unknown key gives an empty result and does not throw.
    EXPECT_FALSE(events.GetByPK(13));

    // The sentinels as stored.
    const auto row = db.Connection()->QueryAll(
        u"SELECT HomeScorePeriod1, AggregatedAwayScore, StatusTimeInitial, StatusTimeExtra, SeasonId, SeasonName, "
        "ChangeTimestamp, HomeSubTeam1Id, HomeSubTeam1Name FROM Events WHERE Id = ?1"_s,
        {qint64(11)});
    // Stops the test before row[0] is indexed if the query found nothing. The column indexes below
    // follow the order of the SELECT list.
    ASSERT_EQ(row.size(), 1u);
    using Qorvalynx::Database::IsNull;
    using Qorvalynx::Database::ToInt64;
    // Absent scores and status times are stored as -1, because 0 is a valid score. Absent ids and
    // the change time are stored as 0, and absent names as NULL.
    EXPECT_EQ(ToInt64(row[0][0]), -1);
    EXPECT_EQ(ToInt64(row[0][1]), -1);
    EXPECT_EQ(ToInt64(row[0][2]), -1);
    EXPECT_EQ(ToInt64(row[0][3]), -1);
    EXPECT_EQ(ToInt64(row[0][4]), 0);
    EXPECT_TRUE(IsNull(row[0][5]));
    EXPECT_EQ(ToInt64(row[0][6]), 0);
    EXPECT_EQ(ToInt64(row[0][7]), 0);
    EXPECT_TRUE(IsNull(row[0][8]));
}

// The narrow table must exist before the repository is constructed, because construction is what
// brings it up to the full set of columns.
TEST(EventsRepository, OlderEventsTableGainsItsColumnsAndOldRowsRead)
{
    TempDatabase db;
    db.Connection()->Execute(
        u"CREATE TABLE Events (Id integer primary key not null, LastUpdatedTimestamp bigint, HomeTeamId integer, "
        "HomeTeamName varchar, AwayTeamId integer, AwayTeamName varchar, StartTimestamp bigint)"_s);
    db.Connection()->Execute(
        u"INSERT INTO Events (Id, LastUpdatedTimestamp, HomeTeamId, HomeTeamName, AwayTeamId, AwayTeamName, "
        "StartTimestamp) VALUES (5, 99, 1, 'Old home', 2, 'Old away', 1600000000)"_s);
    EventsRepository events(db.Context);
    // The table started with 7 columns, so 59 were added.
    EXPECT_EQ(db.Connection()->ColumnNames(u"Events"_s).size(), 66);
    const auto old = events.GetByPK(5);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->HomeTeam->Name, u"Old home"_s);
    // LastUpdatedTimestamp is read into this field, and the old value 99 shows that opening the
    // table does not stamp the row again.
    EXPECT_EQ(old->LastRefreshTimestamp, 99);
    // The old row never had a value for the added columns; a missing number reads as 0 and a
    // missing text as null.
    EXPECT_EQ(old->WinnerCode, 0);
    EXPECT_TRUE(old->CardsCode.isNull());
    EXPECT_FALSE(events.IsFollowedOnItsOwn(5));
    EXPECT_EQ(events.Count(), 1);
}

// Covers lookup by key and by record, the rejection of a key of the wrong type, the rejection of a
// whole batch, and the rebuilding of a stored team.
TEST(TeamsRepository, ExistsByKeyAndItsErrors)
{
    TempDatabase db;
    TeamsRepository teams(db.Context);
    teams.Add({MakeTeam(7)});
    EXPECT_TRUE(teams.Exists(QVariant(7)));
    EXPECT_TRUE(teams.Exists(MakeTeam(7)));
    try {
        teams.Exists(QVariant(u"7"_s));
        // FAIL() records the failure and leaves the test, so the checks further down run only
        // after the exception was caught.
        FAIL() << "a text key was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), u"Expected primary key type [Int32]"_s);
        EXPECT_EQ(error.ParamName(), u"entityPrimaryKey"_s);
    }
    teams.Remove(QList<int>{7});
    EXPECT_FALSE(teams.Exists(QVariant(7)));

    // A team without a sport cannot be stored; nothing of the call is written.
    auto noSport = MakeTeam(8);
    noSport->Sport = nullptr;
    // Team 9 is valid and comes first, and team 7 is already removed. A count of 0 therefore shows
    // that the whole list was refused, not just team 8.
    EXPECT_THROW(teams.Add({MakeTeam(9), noSport}), ArgumentException);
    EXPECT_EQ(teams.Count(), 0);

    // Rebuilt: id, name, refresh time and a sport carrying only its slug.
    db.SetNow(1'700'000'500);
    // Added after the clock was moved, so the refresh time must be the new value and not the
    // starting 1'700'000'000.
    teams.Add({MakeTeam(9)});
    const auto back = teams.GetAll();
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0]->Name, u"Team 9"_s);
    EXPECT_EQ(back[0]->LastRefreshTimestamp, 1'700'000'500);
    EXPECT_EQ(back[0]->Sport->Slug, u"football"_s);
    EXPECT_EQ(back[0]->Sport->Name(), Sport::Football()->Name());
}

TEST(LeaguesRepository, BatchWithoutUniqueIdStoresNothing)
{
    TempDatabase db;
    LeaguesRepository leagues(db.Context);
    auto good = MakeTournament(1, 10);
    auto bad = MakeTournament(2, std::nullopt);
    try {
        leagues.Add({good, bad});
        FAIL() << "stored a tournament without a unique id";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), u"Tournament needs to have a uniqueId"_s);
    }
    EXPECT_EQ(leagues.Count(), 0);
    // The key asked for is the unique id of the good tournament, 10, and not its Id, 1.
    EXPECT_FALSE(leagues.Exists(QVariant(10)));
}

// Add has to find a sport for a tournament that has none of its own, and reading has to turn the
// stored slug back into a sport object.
TEST(LeaguesRepository, TakesTheCategorySportAndRebuildsTheFixedSport)
{
    TempDatabase db;
    LeaguesRepository leagues(db.Context);
    auto tournament = MakeTournament(3, 30);
    tournament->SetSport(nullptr);
    // With the tournament's own sport cleared, the category is the only place left to take one
    // from.
    tournament->Category->Sport = Sport::Football();
    leagues.Add({tournament});
    EXPECT_EQ(tournament->Sport(), Sport::Football()); // the assignment stays on the record

    const auto back = leagues.GetAll();
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0]->UniqueId, 30);
    EXPECT_EQ(back[0]->Id, 3);
    // Compares pointers, so a known slug must give back the very object Football() returns and not
    // an equal copy.
    EXPECT_EQ(back[0]->Sport(), Sport::Football());
    EXPECT_EQ(back[0]->Category->Sport, Sport::Football());
    EXPECT_EQ(back[0]->Category->Name, u"England"_s);

    // A slug outside the fixed list comes back as a new sport with that slug.
    db.Connection()->Execute(u"UPDATE TournamentTable SET SportSlug = 'kabaddi'"_s);
    // The UPDATE went through the connection and bypassed leagues, so a repository built
    // afterwards does the reading and cannot be holding the earlier slug.
    LeaguesRepository reread(db.Context);
    EXPECT_EQ(reread.GetAll()[0]->Sport()->Slug, u"kabaddi"_s);
}

// The player is given no sport of its own; Add takes it from the team, and reading restores it on
// both the player and the team.
TEST(PlayersRepository, TakesTheTeamSportAndRoundTrips)
{
    TempDatabase db;
    PlayersRepository players(db.Context);
    auto player = std::make_shared<Player>();
    player->Id = 5;
    player->Name = u"Keeper"_s;
    player->Team = MakeTeam(9);
    players.Add({player});
    const auto back = players.GetByPK(5);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, u"Keeper"_s);
    EXPECT_EQ(back->Team->Id, 9);
    EXPECT_EQ(back->Sport(), Sport::Football());
    EXPECT_EQ(back->Team->Sport, Sport::Football());
    EXPECT_FALSE(players.GetByPK(6));
}

} // namespace

#include "data/repositories/UnitOfWork.h"

namespace {

// Runs several changes in one transaction, lets the last one throw, and expects the state from
// before the transaction.
TEST(UnitOfWork, FailedTransactionLeavesEveryTableAndMirrorAsItWas)
{
    TempDatabase db;
    auto uow = UnitOfWork::Create(db.Context);
    // Added outside the transaction, so the rollback must leave this team in place.
    uow->TeamsRepository()->Add({MakeTeam(1)});
    EXPECT_THROW(uow->RunInTransaction([&] {
        uow->TeamsRepository()->Add({MakeTeam(2)});
        uow->EventsRepository()->Add({MakeEvent(5, 1, 2, 3, 30)});
        // Removes a team stored earlier, so the rollback must bring back deleted rows as well as
        // drop new ones.
        uow->TeamsRepository()->Remove(QList<int>{1});
        // The missing unique id throws after the other changes were made, and the exception must
        // still reach the caller of RunInTransaction.
        uow->LeaguesRepository()->Add({MakeTournament(9, std::nullopt)}); // fails
    }), ArgumentException);
    // The checks use the same uow, so anything its repositories hold in memory must have gone back
    // together with the tables.
    EXPECT_TRUE(uow->TeamsRepository()->Exists(QVariant(1)));
    EXPECT_FALSE(uow->TeamsRepository()->Exists(QVariant(2)));
    EXPECT_EQ(uow->TeamsRepository()->Count(), 1);
    EXPECT_EQ(uow->EventsRepository()->Count(), 0);
    EXPECT_TRUE(uow->EventsRepository()->GetAll().isEmpty());
}

} // namespace
