/*
 * Builds linked motor-racing records in memory so that tests can feed them to the fake data
 * service. A race weekend is assembled from sessions, and a session from driver results, while a
 * standings row stands on its own. Names derive from the ids passed in, so a test can predict
 * them. Drivers and teams are created anew for each result or row, so changing one leaves the
 * others alone.
 */
#pragma once

#include "api/model/FormulaDriver.h"
#include "api/model/FormulaRace.h"
#include "api/model/FormulaRanking.h"
#include "api/model/FormulaSession.h"
#include "api/model/FormulaSessionDriver.h"
#include "api/model/FormulaTeam.h"
#include "api/model/FormulaWeather.h"
#include "api/model/Status.h"

#include <memory>

// Small builders of motor-racing records for the tests.
namespace PlayerRankingRacingTests {

using namespace Qorvalynx::API::Model;

// Driver 3 of team 103 becomes "Driver 3", "D3" and "Team 103", with grid place 3. An empty rank
// is passed on as it is, giving a result without a placing.
inline std::shared_ptr<FormulaSessionDriver> DriverResult(int driverId, int teamId, std::optional<int> rank,
                                                          const QString& duration = QStringLiteral("1:20.000"))
{
    auto result = std::make_shared<FormulaSessionDriver>();
    result->Driver = std::make_shared<FormulaDriver>();
    result->Driver->Id = driverId;
    result->Driver->Name = QStringLiteral("Driver %1").arg(driverId);
    result->Driver->ShortName = QStringLiteral("D%1").arg(driverId);
    result->Driver->Flag = QStringLiteral("great-britain");
    result->Team = std::make_shared<FormulaTeam>();
    result->Team->Id = teamId;
    result->Team->Name = QStringLiteral("Team %1").arg(teamId);
    result->Rank = rank;
    result->Duration = duration;
    result->Laps = 50;
    result->Grid = driverId;
    result->Pits = 2;
    return result;
}

inline std::shared_ptr<FormulaSession> Session(const std::shared_ptr<Status>& status, int drivers = 0, qint64 timestamp = 0)
{
    auto session = std::make_shared<FormulaSession>();
    session->Status = status;
    session->DateTimestamp = timestamp;
    // With a count of 0 the driver list stays unset instead of becoming an empty list. A count of
    // 2 gives drivers 1 and 2, in teams 101 and 102, ranked 1 and 2.
    if (drivers > 0) {
        session->Drivers.emplace();
        for (int i = 1; i <= drivers; ++i)
            session->Drivers->append(DriverResult(i, 100 + i, i));
    }
    return session;
}

// A weekend whose seven sessions all have the given status.
inline std::shared_ptr<FormulaRace> Weekend(const std::shared_ptr<Status>& status, int raceDrivers = 0)
{
    auto race = std::make_shared<FormulaRace>();
    race->Id = 77;
    race->Name = QStringLiteral("Monaco GP");
    race->Flag = QStringLiteral("monaco");
    race->CircuitName = QStringLiteral("Monte Carlo");
    // The sessions are separate objects that start from one status pointer. To change a single
    // session, assign it a new status instead of altering the shared one.
    race->Practice1 = Session(status);
    race->Practice2 = Session(status);
    race->Practice3 = Session(status);
    race->Qualifying1 = Session(status);
    race->Qualifying2 = Session(status);
    race->Qualifying3 = Session(status);
    race->Race = Session(status, raceDrivers);
    return race;
}

// Ranking and driver id are independent here, unlike in Session, where both follow the loop
// counter.
inline std::shared_ptr<FormulaRanking> Standing(int ranking, int driverId, int teamId, int points, int wins)
{
    auto row = std::make_shared<FormulaRanking>();
    row->Ranking = ranking;
    row->Driver = std::make_shared<FormulaDriver>();
    row->Driver->Id = driverId;
    row->Driver->Name = QStringLiteral("Driver %1").arg(driverId);
    row->Driver->Flag = QStringLiteral("germany");
    row->Team = std::make_shared<FormulaTeam>();
    row->Team->Id = teamId;
    row->Team->Name = QStringLiteral("Team %1").arg(teamId);
    row->Points = points;
    row->Wins = wins;
    return row;
}

} // namespace PlayerRankingRacingTests
