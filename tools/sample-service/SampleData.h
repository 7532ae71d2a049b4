// Synthetic, self-consistent data of the sample service: for each of the seventeen sports, categories
// with tournaments, teams and several hundred matches a day, of which those of today around the
// service's start are live; scores, clocks and statuses follow the clock.
#pragma once

#include "api/model/Category.h"
#include "api/model/Event.h"
#include "api/model/EventList.h"
#include "api/model/Incident.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"

#include <QDate>
#include <QDateTime>

#include <functional>

namespace Qorvalynx::SampleService {

namespace Model = Qorvalynx::API::Model;

// One scheduled match before its live state is applied.
struct Fixture
{
    int Id = 0;
    int SportIndex = 0;
    int CategoryIndex = 0;
    int TournamentIndex = 0;
    int HomeTeamIndex = 0;
    int AwayTeamIndex = 0;
    qint64 StartTimestamp = 0;
};

class SampleData
{
public:
    static constexpr int CategoriesPerSport = 4;
    static constexpr int TournamentsPerCategory = 2;
    static constexpr int TeamsPerTournament = 6;
    static constexpr int MatchDurationMinutes = 110;

    // serviceStart: today's matches are placed around it (from two hours before to two hours after).
    explicit SampleData(QDateTime serviceStart = QDateTime::currentDateTimeUtc(), std::function<QDateTime()> now = {});

    QDateTime Now() const { return _now ? _now() : QDateTime::currentDateTimeUtc(); }
    static QList<std::shared_ptr<Model::Sport>> Sports() { return Model::Sport::All(); }
    static int SportIndex(const QString& slug);

    // The matches of a day (UTC calendar day) of one sport, optionally of one category only.
    QList<Fixture> Fixtures(int sportIndex, QDate day) const;
    std::optional<Fixture> FindFixture(int eventId) const;

    std::shared_ptr<Model::Category> Category(int sportIndex, int categoryIndex) const;
    std::shared_ptr<Model::Tournament> Tournament(int sportIndex, int categoryIndex, int tournamentIndex) const;
    std::shared_ptr<Model::Season> Season(int sportIndex, int categoryIndex, int tournamentIndex) const;
    std::shared_ptr<Model::Team> Team(int sportIndex, int categoryIndex, int tournamentIndex, int teamIndex) const;
    // The match with its state of play at the current time.
    std::shared_ptr<Model::Event> Event(const Fixture& fixture) const;
    QList<std::shared_ptr<Model::Incident>> Incidents(const Fixture& fixture) const;

    // An event list grouping the matches by tournament, in fixture order.
    std::shared_ptr<Model::EventList> List(int sportIndex, const QList<Fixture>& fixtures) const;

private:
    int Goals(const Fixture& f, int side, int minute) const;
    int FinalGoals(const Fixture& f, int side) const;
    QList<int> GoalMinutes(const Fixture& f, int side) const;

    QDateTime _serviceStart;
    std::function<QDateTime()> _now;
};

} // namespace Qorvalynx::SampleService
