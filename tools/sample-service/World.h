// The seeded sample world: sports -> categories -> tournaments (each the one stage of a unique tournament)
// -> teams -> players. Built once from a seed; players are derived from their team on demand.
#pragma once

#include "SportProfiles.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace Qorvalynx::SampleService {

struct CategoryInfo
{
    int Id = 0;
    int Sport = 0;
    QString Name;
    QString Flag;
    QList<int> Mcc;
    int Priority = 0;
    std::vector<int> Tournaments; // indexes into World::Tournaments()
};

struct TournamentInfo
{
    int Id = 0;
    int UniqueId = 0;
    int Sport = 0;
    int Category = 0; // index
    QString Name;
    int Priority = 0;
    int Tier = 1;
    bool PlayerStatistics = false;
    std::vector<int> Teams; // indexes into World::Teams()
};

struct TeamInfo
{
    int Id = 0;
    int Sport = 0;
    int Category = 0;   // index
    int Tournament = 0; // index
    QString Name;
    QString ShortName;
    QString Slug;
    QString Place;
    QString Primary;
    QString Secondary;
    QString Text;
    bool Individual = false;
    int Strength = 50; // 1..100, shapes results
    int FirstPlayer = 0; // the roll number of its first player (see Names::RollPerson)
};

struct PlayerInfo
{
    int Id = 0;
    int Team = 0; // index
    int Number = 0; // place in the squad, 0-based
    QString Name;
    QString ShortName;
    QString Position;
    int ShirtNumber = 0;
    int Height = 0;
    int Weight = 0;
    qint64 DateOfBirthTimestamp = 0;
    QString Nationality;
    QString Flag;
    qint64 MarketValue = 0;
    int Rating = 70; // 1..100
};

class World
{
public:
    // The fixed football competition the client's leagues list opens by its id alone, and the rugby
    // competition of the nations: both are played by one national side per invented country.
    static constexpr int FixedCategoryId = 99;
    static constexpr int FixedTournamentId = 2137;
    static constexpr int FixedUniqueTournamentId = 2137;
    static constexpr int RugbySport = 8;
    static constexpr int RugbyNationsCategoryId = 98;
    static constexpr int RugbyNationsTournamentId = 2138;

    explicit World(uint64_t seed);

    uint64_t Seed() const { return _seed; }
    const std::vector<CategoryInfo>& Categories() const { return _categories; }
    const std::vector<TournamentInfo>& Tournaments() const { return _tournaments; }
    const std::vector<TeamInfo>& Teams() const { return _teams; }
    // Category indexes of a sport, in priority order.
    const std::vector<int>& CategoriesOf(int sport) const { return _sportCategories[size_t(sport)]; }

    // Indexes by id, or -1.
    int CategoryIndex(int id) const { return _categoryById.value(id, -1); }
    int TournamentIndex(int id) const { return _tournamentById.value(id, -1); }
    int TournamentIndexByUnique(int uniqueId) const { return _tournamentByUnique.value(uniqueId, -1); }
    int TeamIndex(int id) const { return _teamById.value(id, -1); }
    // The team index of a country's national side in football (sport 0) or rugby, or -1.
    int NationalSide(int sport, int country) const;

    int PlayersPerTeam(int teamIndex) const;
    // Players of the whole world: the roll numbers [0, PlayerCount()) name one person each; the
    // managers come after them.
    int PlayerCount() const { return _playerCount; }
    PlayerInfo Player(int teamIndex, int number) const;
    std::optional<PlayerInfo> PlayerById(int playerId) const;
    QList<PlayerInfo> Squad(int teamIndex) const;

    // Season ids: one per tournament and season number (see Schedule::SeasonNumber).
    static int SeasonId(int uniqueId, int number) { return 1000000 + uniqueId * 1000 + number; }
    static int SeasonNumberOf(int seasonId) { return seasonId % 1000; }
    static int SeasonUniqueId(int seasonId) { return (seasonId - 1000000) / 1000; }

private:
    struct NationalCompetition
    {
        int Sport = 0;
        int CategoryId = 0;
        QString CategoryName;
        int TournamentId = 0;
        QString Name;
    };
    // Returns the next free team id.
    int AddNationalCompetition(const NationalCompetition& competition, int nextTeam);

    uint64_t _seed;
    int _playerCount = 0;
    std::vector<CategoryInfo> _categories;
    std::vector<TournamentInfo> _tournaments;
    std::vector<TeamInfo> _teams;
    std::vector<std::vector<int>> _sportCategories;
    QHash<int, int> _categoryById;
    QHash<int, int> _tournamentById;
    QHash<int, int> _tournamentByUnique;
    QHash<int, int> _teamById;
};

} // namespace Qorvalynx::SampleService
