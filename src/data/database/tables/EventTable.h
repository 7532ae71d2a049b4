/*
 * Flattens an event into one row and binds each field to a named column of "Events". The nested
 * parts of an event, such as status, competition, season, teams and scores, become plain fields
 * side by side, so one row describes the event by itself. Numbers and flags start at zero or false
 * and strings start null, so a new row is fully initialised before it is filled. A further field
 * needs both a member and an entry in the descriptor's list, since the list is written by hand.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "Events": followed events, a flat copy of the service's event.
struct EventTable
{
    using KeyType = int;

    // The column is called "Id", not "PrimaryKey", so a query written by hand has to use that name
    // while C++ code uses the member.
    int PrimaryKey = 0;
    qint64 LastUpdatedTimestamp = 0;
    bool Visible = false;
    // Code, type and description of the status are independent columns; nothing in the row keeps
    // them in step, so they have to be written together.
    int StatusCode = 0;
    QString StatusType;
    QString StatusDescription;
    int SportId = 0;
    QString SportSlug;
    // The row holds two competition ids that are not interchangeable: followed competitions are
    // keyed by the unique one.
    int TournamentId = 0;
    QString TournamentName;
    // A plain int has no way to say "no unique id", so 0, the default, looks the same as a stored
    // 0.
    int UniqueTournamentId = 0;
    QString UniqueTournamentName;
    int CategoryId = 0;
    QString CategoryName;
    QString CategoryFlag;
    int SeasonId = 0;
    QString SeasonName;
    QString CardsCode;
    int WinnerCode = 0;
    int AggregatedWinnerScore = 0;
    // A team is reduced to its id and name here; other details of the team have no column in this
    // row.
    int HomeTeamId = 0;
    QString HomeTeamName;
    // Each side has exactly two slots for sub-teams, and an unused slot keeps id 0 and a null
    // name.
    int HomeSubTeam1Id = 0;
    QString HomeSubTeam1Name;
    int HomeSubTeam2Id = 0;
    QString HomeSubTeam2Name;
    int AwayTeamId = 0;
    QString AwayTeamName;
    int AwaySubTeam1Id = 0;
    QString AwaySubTeam1Name;
    int AwaySubTeam2Id = 0;
    QString AwaySubTeam2Name;
    int HomeScore = 0;
    int AwayScore = 0;
    qint64 StartTimestamp = 0;
    qint64 EndTimestamp = 0;
    bool HasHighlights = false;
    bool HasHighlightsStream = false;
    bool HasEventPlayerStatistics = false;
    // Held as text, unlike the int HomeScore and AwayScore, so comparing these two compares
    // characters: "10" sorts before "9".
    QString CalculatedHomeScore;
    QString CalculatedAwayScore;
    bool HasLiveForm = false;
    bool HasScoreGraph = false;
    QString LastPeriod;
    // Periods are fixed pairs of columns from 1 to 5. A sixth period would need two more members
    // and two more entries in the list below. A 0 can be a real score or a period that was never
    // filled in.
    int HomeScorePeriod1 = 0;
    int AwayScorePeriod1 = 0;
    int HomeScorePeriod2 = 0;
    int AwayScorePeriod2 = 0;
    int HomeScorePeriod3 = 0;
    int AwayScorePeriod3 = 0;
    int HomeScorePeriod4 = 0;
    int AwayScorePeriod4 = 0;
    int HomeScorePeriod5 = 0;
    int AwayScorePeriod5 = 0;
    int AggregatedHomeScore = 0;
    int AggregatedAwayScore = 0;
    // Text again, so a value that is not a number fits as well.
    QString HomePointScore;
    QString AwayPointScore;
    int FirstToServe = 0;
    qint64 ChangeTimestamp = 0;
    // The StatusTime fields belong together as one group, and a row that updates one of them alone
    // would mix old and new values.
    QString StatusTimePrefix;
    qint64 StatusTimeInitial = 0;
    qint64 StatusTimeMax = 0;
    qint64 StatusTimeTimestamp = 0;
    int StatusTimeExtra = 0;
    // The user followed the event on its own (not only through a team or competition). Rows
    // written before this column existed read it as false.
    bool FollowedOnItsOwn = false;

    // The descriptor is a function-local static: it is built on the first call, C++ guarantees
    // that concurrent first calls build it once, and later calls return the same object.
    static const TableDescriptor<EventTable>& Table()
    {
        using namespace Qt::StringLiterals;
        // Name and member pointer are paired by hand. Swapping two members of the same type, such
        // as HomeScore and AwayScore, still compiles and would put each value in the other's
        // column.
        static const TableDescriptor<EventTable> table(u"Events"_s, {
            KeyColumn(u"Id"_s, &EventTable::PrimaryKey),
            Column(u"LastUpdatedTimestamp"_s, &EventTable::LastUpdatedTimestamp),
            Column(u"Visible"_s, &EventTable::Visible),
            Column(u"StatusCode"_s, &EventTable::StatusCode),
            Column(u"StatusType"_s, &EventTable::StatusType),
            Column(u"StatusDescription"_s, &EventTable::StatusDescription),
            Column(u"SportId"_s, &EventTable::SportId),
            Column(u"SportSlug"_s, &EventTable::SportSlug),
            Column(u"TournamentId"_s, &EventTable::TournamentId),
            Column(u"TournamentName"_s, &EventTable::TournamentName),
            Column(u"UniqueTournamentId"_s, &EventTable::UniqueTournamentId),
            Column(u"UniqueTournamentName"_s, &EventTable::UniqueTournamentName),
            Column(u"CategoryId"_s, &EventTable::CategoryId),
            Column(u"CategoryName"_s, &EventTable::CategoryName),
            Column(u"CategoryFlag"_s, &EventTable::CategoryFlag),
            Column(u"SeasonId"_s, &EventTable::SeasonId),
            Column(u"SeasonName"_s, &EventTable::SeasonName),
            Column(u"CardsCode"_s, &EventTable::CardsCode),
            Column(u"WinnerCode"_s, &EventTable::WinnerCode),
            Column(u"AggregatedWinnerScore"_s, &EventTable::AggregatedWinnerScore),
            Column(u"HomeTeamId"_s, &EventTable::HomeTeamId),
            Column(u"HomeTeamName"_s, &EventTable::HomeTeamName),
            Column(u"HomeSubTeam1Id"_s, &EventTable::HomeSubTeam1Id),
            Column(u"HomeSubTeam1Name"_s, &EventTable::HomeSubTeam1Name),
            Column(u"HomeSubTeam2Id"_s, &EventTable::HomeSubTeam2Id),
            Column(u"HomeSubTeam2Name"_s, &EventTable::HomeSubTeam2Name),
            Column(u"AwayTeamId"_s, &EventTable::AwayTeamId),
            Column(u"AwayTeamName"_s, &EventTable::AwayTeamName),
            Column(u"AwaySubTeam1Id"_s, &EventTable::AwaySubTeam1Id),
            Column(u"AwaySubTeam1Name"_s, &EventTable::AwaySubTeam1Name),
            Column(u"AwaySubTeam2Id"_s, &EventTable::AwaySubTeam2Id),
            Column(u"AwaySubTeam2Name"_s, &EventTable::AwaySubTeam2Name),
            Column(u"HomeScore"_s, &EventTable::HomeScore),
            Column(u"AwayScore"_s, &EventTable::AwayScore),
            Column(u"StartTimestamp"_s, &EventTable::StartTimestamp),
            Column(u"EndTimestamp"_s, &EventTable::EndTimestamp),
            Column(u"HasHighlights"_s, &EventTable::HasHighlights),
            Column(u"HasHighlightsStream"_s, &EventTable::HasHighlightsStream),
            Column(u"HasEventPlayerStatistics"_s, &EventTable::HasEventPlayerStatistics),
            Column(u"CalculatedHomeScore"_s, &EventTable::CalculatedHomeScore),
            Column(u"CalculatedAwayScore"_s, &EventTable::CalculatedAwayScore),
            Column(u"HasLiveForm"_s, &EventTable::HasLiveForm),
            Column(u"HasScoreGraph"_s, &EventTable::HasScoreGraph),
            Column(u"LastPeriod"_s, &EventTable::LastPeriod),
            Column(u"HomeScorePeriod1"_s, &EventTable::HomeScorePeriod1),
            Column(u"AwayScorePeriod1"_s, &EventTable::AwayScorePeriod1),
            Column(u"HomeScorePeriod2"_s, &EventTable::HomeScorePeriod2),
            Column(u"AwayScorePeriod2"_s, &EventTable::AwayScorePeriod2),
            Column(u"HomeScorePeriod3"_s, &EventTable::HomeScorePeriod3),
            Column(u"AwayScorePeriod3"_s, &EventTable::AwayScorePeriod3),
            Column(u"HomeScorePeriod4"_s, &EventTable::HomeScorePeriod4),
            Column(u"AwayScorePeriod4"_s, &EventTable::AwayScorePeriod4),
            Column(u"HomeScorePeriod5"_s, &EventTable::HomeScorePeriod5),
            Column(u"AwayScorePeriod5"_s, &EventTable::AwayScorePeriod5),
            Column(u"AggregatedHomeScore"_s, &EventTable::AggregatedHomeScore),
            Column(u"AggregatedAwayScore"_s, &EventTable::AggregatedAwayScore),
            Column(u"HomePointScore"_s, &EventTable::HomePointScore),
            Column(u"AwayPointScore"_s, &EventTable::AwayPointScore),
            Column(u"FirstToServe"_s, &EventTable::FirstToServe),
            Column(u"ChangeTimestamp"_s, &EventTable::ChangeTimestamp),
            Column(u"StatusTimePrefix"_s, &EventTable::StatusTimePrefix),
            Column(u"StatusTimeInitial"_s, &EventTable::StatusTimeInitial),
            Column(u"StatusTimeMax"_s, &EventTable::StatusTimeMax),
            Column(u"StatusTimeTimestamp"_s, &EventTable::StatusTimeTimestamp),
            Column(u"StatusTimeExtra"_s, &EventTable::StatusTimeExtra),
            Column(u"FollowedOnItsOwn"_s, &EventTable::FollowedOnItsOwn),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
