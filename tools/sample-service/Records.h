// Turns the sample world into the client's reply records, which the service then writes with the records'
// own key tables: the service and the client share one description of every reply.
#pragma once

#include "MatchState.h"
#include "Schedule.h"

#include <memory>

namespace Qorvalynx::API::Model {
struct Category;
struct Event;
struct EventDetails;
struct EventList;
struct Incident;
struct Player;
struct Referee;
struct Season;
struct Sport;
struct Team;
struct Tournament;
struct UniqueTournament;
} // namespace Qorvalynx::API::Model

namespace Qorvalynx::SampleService {

namespace Model = ::Qorvalynx::API::Model;

// What one player did in one match by a moment: his clock minutes on the pitch, his goals (or points)
// and assists, his cards and his rating, which follows from them.
struct PlayerAppearance
{
    int From = 0; // clock minute he came on
    int To = 0;   // clock minute he went off (or the minutes played so far)
    int Goals = 0;
    int Assists = 0;
    int Yellows = 0;
    bool SentOff = false;
    int Runs = 0;    // cricket: runs off his bat
    int Wickets = 0; // cricket: wickets he took bowling
    double Rating = 0;
    int Minutes() const { return To - From; }
    QString RatingText() const;
};

class Records
{
public:
    explicit Records(const Schedule& schedule) : _schedule(schedule), _world(schedule.GetWorld()) { }

    std::shared_ptr<Model::Sport> Sport(int sport) const;
    std::shared_ptr<Model::Category> Category(int category) const;
    std::shared_ptr<Model::Tournament> Tournament(int tournament) const;
    std::shared_ptr<Model::UniqueTournament> UniqueTournament(int tournament) const;
    // A season of the tournament by its number (Schedule::SeasonNumber).
    std::shared_ptr<Model::Season> Season(int tournament, int number) const;
    // The number of the tournament's season that is played at the moment.
    int CurrentSeason(int tournament, qint64 now) const;
    // A side as listed in a match; full adds its category, tournament, manager and colours.
    std::shared_ptr<Model::Team> Team(int team, bool full = false) const;
    std::shared_ptr<Model::Player> Player(const PlayerInfo& player, bool withTeam = true) const;
    std::shared_ptr<Model::Event> Event(const MatchInfo& match, qint64 now) const;
    // Matches of one sport grouped by tournament, the groups in the order they first occur.
    std::shared_ptr<Model::EventList> EventList(int sport, const QList<MatchInfo>& matches, qint64 now) const;
    // Incidents so far, the latest first.
    QList<std::shared_ptr<Model::Incident>> Incidents(const MatchInfo& match, qint64 now) const;
    std::shared_ptr<Model::EventDetails> EventDetails(const MatchInfo& match, qint64 now) const;

    // A player's part in a match so far; none when he has not played in it (yet).
    static std::optional<PlayerAppearance> Appearance(const MatchState& state, const PlayerInfo& player, qint64 now);
    // The mean rating of the side's players who played, as the line-ups give them.
    static std::optional<double> TeamRating(const World& world, const MatchState& state, int side, qint64 now);

    // Whether the service covers the match in full: incidents, statistics, line-ups and live graphs. A
    // match of low coverage ("coverage" -1) has its result only.
    static bool FullCoverage(const MatchInfo& match);

    // Whether the bookmaker prices the match (the details' odds flag and the odds reply agree on it).
    static bool OffersOdds(const MatchInfo& match);

    // The calendar year at a moment (the motor-racing seasons follow it).
    static int CurrentYear(qint64 now);

private:
    // A referee's card averages, for the sports whose referees show cards.
    static void RefereeAverages(Model::Referee& referee, const MatchInfo& match);

    const Schedule& _schedule;
    const World& _world;
};

} // namespace Qorvalynx::SampleService
