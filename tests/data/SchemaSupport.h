/*
 * Describes the tables the local database is expected to have, as plain text the schema test can
 * compare, and declares the function that creates them. ExpectedSchema assembles each table as a
 * list of column entries in table order. The test creates the tables through CreateAllTables,
 * reads the columns back from SQLite, joins both sides into one string and compares them. A change
 * to a stored table therefore has to be made here by hand as well, or the test fails.
 */
#pragma once

#include "data/database/DatabaseContext.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace Qorvalynx::Tests {

// One table of the expected schema. The entries of a table are joined and compared as a single
// string, so their order counts as much as their wording; upper and lower case do not, since the
// test lowers both sides.
struct ExpectedTable
{
    QString Name;
    QStringList Columns; // "name type" with " key" on the primary key, in table order
};

// The file format of the local database, written out independently of the descriptors.
inline std::vector<ExpectedTable> ExpectedSchema()
{
    using namespace Qt::StringLiterals;
    // The Events columns are appended in several steps, and each step continues where the one
    // before stopped. Moving a block changes the expected column order even if the same columns
    // remain.
    QStringList events{u"Id integer key"_s, u"LastUpdatedTimestamp bigint"_s, u"Visible integer"_s,
                       u"StatusCode integer"_s, u"StatusType varchar"_s, u"StatusDescription varchar"_s,
                       u"SportId integer"_s, u"SportSlug varchar"_s, u"TournamentId integer"_s,
                       u"TournamentName varchar"_s, u"UniqueTournamentId integer"_s,
                       u"UniqueTournamentName varchar"_s, u"CategoryId integer"_s, u"CategoryName varchar"_s,
                       u"CategoryFlag varchar"_s, u"SeasonId integer"_s, u"SeasonName varchar"_s,
                       u"CardsCode varchar"_s, u"WinnerCode integer"_s, u"AggregatedWinnerScore integer"_s};
    // Each pass adds six columns, so the six from HomeTeamId to HomeSubTeam2Name come first and
    // the six from AwayTeamId to AwaySubTeam2Name follow.
    for (const QString& side : {u"Home"_s, u"Away"_s})
        events << side + u"TeamId integer"_s << side + u"TeamName varchar"_s << side + u"SubTeam1Id integer"_s
               << side + u"SubTeam1Name varchar"_s << side + u"SubTeam2Id integer"_s << side + u"SubTeam2Name varchar"_s;
    events << u"HomeScore integer"_s << u"AwayScore integer"_s << u"StartTimestamp bigint"_s << u"EndTimestamp bigint"_s
           << u"HasHighlights integer"_s << u"HasHighlightsStream integer"_s << u"HasEventPlayerStatistics integer"_s
           << u"CalculatedHomeScore varchar"_s << u"CalculatedAwayScore varchar"_s << u"HasLiveForm integer"_s
           << u"HasScoreGraph integer"_s << u"LastPeriod varchar"_s;
    // Here the sides alternate, unlike the team columns above: HomeScorePeriod1, AwayScorePeriod1,
    // HomeScorePeriod2 and so on up to AwayScorePeriod5, ten columns in all.
    for (int p = 1; p <= 5; ++p)
        events << u"HomeScorePeriod%1 integer"_s.arg(p) << u"AwayScorePeriod%1 integer"_s.arg(p);
    events << u"AggregatedHomeScore integer"_s << u"AggregatedAwayScore integer"_s << u"HomePointScore varchar"_s
           << u"AwayPointScore varchar"_s << u"FirstToServe integer"_s << u"ChangeTimestamp bigint"_s
           << u"StatusTimePrefix varchar"_s << u"StatusTimeInitial bigint"_s << u"StatusTimeMax bigint"_s
           << u"StatusTimeTimestamp bigint"_s << u"StatusTimeExtra integer"_s << u"FollowedOnItsOwn integer"_s;

    // Tables with just a key and a timestamp exist in two column orders. The two lists hold the
    // same entries, so using the wrong one shows up only as a difference in order. EventVoteTable
    // extends keyFirst by one entry, which gives PrimaryKey, LastUpdatedTimestamp, VoteResult.
    const QStringList markFirstTime{u"LastUpdatedTimestamp bigint"_s, u"PrimaryKey integer key"_s};
    const QStringList keyFirst{u"PrimaryKey integer key"_s, u"LastUpdatedTimestamp bigint"_s};
    return {
        {u"Events"_s, events},
        {u"MutedEventTable"_s, markFirstTime},
        {u"HiddenEventTable"_s, markFirstTime},
        {u"Teams"_s, {u"Id integer key"_s, u"LastUpdatedTimestamp bigint"_s, u"Name varchar"_s, u"SportSlug varchar"_s}},
        {u"TournamentTable"_s,
         {u"UniqueId integer key"_s, u"LastUpdatedTimestamp bigint"_s, u"Id integer"_s, u"Name varchar"_s,
          u"UniqueName varchar"_s, u"SportSlug varchar"_s, u"CategoryId integer"_s, u"CategoryFlag varchar"_s,
          u"CategoryName varchar"_s}},
        {u"PinnedLeagues"_s, {u"Id integer key"_s, u"LastUpdatedTimestamp bigint"_s}},
        {u"EventHighlightTable"_s, keyFirst},
        {u"EventVoteTable"_s, keyFirst + QStringList{u"VoteResult integer"_s}},
        {u"ServerNotificationTable"_s, markFirstTime},
        {u"AppNewsItemTable"_s, {u"LastUpdatedTimestamp bigint"_s, u"PrimaryKey varchar key"_s}},
        {u"ChatMessageCommandTable"_s, {u"LastUpdatedTimestamp bigint"_s, u"PrimaryKey varchar key"_s}},
        {u"Players"_s,
         {u"Id integer key"_s, u"LastUpdatedTimestamp bigint"_s, u"SportSlug varchar"_s, u"Name varchar"_s,
          u"TeamId integer"_s, u"TeamName varchar"_s}},
    };
}

// Builds what creates every table on first use.
void CreateAllTables(const std::shared_ptr<Database::DatabaseContext>& context);

} // namespace Qorvalynx::Tests
