/*
 * Fills flat vectors of categories, tournaments and teams from one seed, and links them by vector
 * index, with hashes from public id to index beside them. The constructor runs through the sport
 * profiles, then AddNationalCompetition appends the football and rugby national sides, continuing
 * the same team ids and player count. After that nothing changes: the remaining methods are const
 * reads. Players are not stored; Player works one out from the seed, its team and its squad
 * number, so Squad and PlayerById give equal results for the same player.
 */
#include "World.h"

#include "Names.h"
#include "Random.h"

#include <QDate>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

namespace {
// Names of the competition tiers of a country, by sport.
QString LeagueName(int sport, const QString& country, int tier)
{
    // The three tables are indexed by sport number and hold 17 entries each, so sport must be 0 to
    // 16. Sports that get their names elsewhere still keep an entry, or the later ones would
    // shift.
    static const char* const Tier1[] = {"Premier League", "Open", "Basketball League", "Hockey League", "Volley League",
                                        "Handball League", "Grand Prix", "Premier Cup", "Rugby Championship",
                                        "Football League", "Baseball League", "Open", "Masters", "Futsal League",
                                        "Water Polo League", "Football League", "Masters"};
    static const char* const Tier2[] = {"First Division", "Masters", "Second League", "Division 1", "Second League",
                                        "Division 1", "Sprint Series", "One-Day Cup", "Division 1", "Conference",
                                        "Minor League", "Masters", "Open", "Division 1", "Division 1", "State League",
                                        "Open"};
    static const char* const Tier3[] = {"Second Division", "Challenger", "Third League", "Division 2", "Third League",
                                        "Division 2", "Sprint Series", "Twenty Cup", "Division 2", "Conference",
                                        "Minor League", "Challenger", "Open", "Division 2", "Division 2",
                                        "State League", "Open"};
    // Tier 1 and tier 2 have their own tables and every other tier reads the third, so tiers 3 and
    // 4 of one country would share a name.
    return country + u' ' + QLatin1String(tier == 1 ? Tier1[sport] : tier == 2 ? Tier2[sport] : Tier3[sport]);
}

// Categories of the individual sports are tours, not countries.
QString TourName(int sport, int index)
{
    // The sport 1 names repeat after three, so index 3 gives "ATP" again. The two-name sports use
    // the second name for every index but 0.
    switch (sport) {
    case 1: {
        static const char* const t[] = {"ATP", "WTA", "Challenger"};
        return QLatin1String(t[index % 3]);
    }
    case 11: return index == 0 ? u"BWF World Tour"_s : u"BWF Continental"_s;
    case 12: return index == 0 ? u"PDC"_s : u"WDF"_s;
    case 16: return index == 0 ? u"World Snooker Tour"_s : u"Challenge Tour"_s;
    default: return u"Tour"_s;
    }
}
} // namespace

// The id counters run on from sport to sport. One more team in an early profile therefore shifts
// the ids of all later teams, and with them the places, colours and strengths hashed from those
// ids.
World::World(uint64_t seed) : _seed(seed)
{
    const auto& countries = Names::Countries();
    const auto profiles = SportProfiles();
    // Sized up front because categories are filed under p.Index below; each profile's Index must
    // be smaller than the number of profiles.
    _sportCategories.resize(profiles.size());
    // Generated category ids start above the fixed 98 and 99. Tournament and unique ids must stay
    // below the fixed 2137 and 2138, because a QHash insert under an existing id replaces the
    // earlier entry.
    int nextCategory = 100;
    int nextUnique = 1;
    int nextTournament = 500;
    int nextTeam = 2000;
    for (const auto& p : profiles) {
        // The generator is seeded from the world seed and the sport alone, so a sport's first
        // country does not depend on the sports before it.
        Rng rng(Hash({seed, uint64_t(p.Index), 0xCA7}));
        const int countryOffset = rng.Below(int(countries.size()));
        for (int c = 0; c < p.Categories; ++c) {
            CategoryInfo cat;
            cat.Id = nextCategory++;
            cat.Sport = p.Index;
            // The first category gets the highest priority and the last gets 1, so appending in
            // loop order leaves each sport's list sorted.
            cat.Priority = p.Categories - c;
            if (p.Individual || p.Kind == ScoringKind::Racing) {
                cat.Name = p.Kind == ScoringKind::Racing ? u"Formula"_s : TourName(p.Index, c);
                cat.Flag = Names::Slugify(cat.Name);
            } else {
                // Takes neighbouring countries and wraps at the end of the list: with 10 countries
                // and offset 8, the categories get countries 8, 9, 0 and 1. A country repeats
                // within a sport only if there are more categories than countries.
                const auto& country = countries[(countryOffset + c) % countries.size()];
                cat.Name = country.Name;
                cat.Flag = country.Flag;
                cat.Mcc = {country.Mcc};
            }
            // The index this category will have once it is pushed at the end of the loop body.
            // Nothing else may append to _categories before then, as the tournaments and teams
            // already store it.
            const int catIndex = int(_categories.size());
            for (int t = 0; t < p.TournamentsPerCategory; ++t) {
                TournamentInfo tour;
                tour.Id = nextTournament++;
                tour.UniqueId = nextUnique++;
                tour.Sport = p.Index;
                tour.Category = catIndex;
                tour.Tier = t + 1;
                // Category rank counts in tens and tournament rank in units: with 3 categories of
                // 2 tournaments the values are 32, 31, 22, 21, 12, 11. Up to 10 tournaments per
                // category, none outranks one of a higher category.
                tour.Priority = (p.Categories - c) * 10 + (p.TournamentsPerCategory - t);
                tour.PlayerStatistics = p.Index == 0 && tour.Tier == 1;
                if (p.Individual)
                    tour.Name = Names::Place(Hash({seed, uint64_t(tour.Id)})) + (t % 2 ? u" Masters"_s : u" Open"_s);
                else if (p.Kind == ScoringKind::Racing)
                    tour.Name = u"Formula Championship"_s;
                else
                    tour.Name = LeagueName(p.Index, cat.Name, tour.Tier);
                const int tourIndex = int(_tournaments.size());
                for (int k = 0; k < p.TeamsPerTournament; ++k) {
                    TeamInfo team;
                    team.Id = nextTeam++;
                    team.Sport = p.Index;
                    team.Category = catIndex;
                    team.Tournament = tourIndex;
                    team.Individual = p.Individual;
                    // One hash supplies all the team's traits, with shifts picking different bits
                    // for each. The last element differs from the one Player uses, so team and
                    // player hashes never start from the same input.
                    const uint64_t h = Hash({seed, uint64_t(team.Id), 0x7EA});
                    team.Place = Names::Place(h);
                    // Reserves a block of roll numbers: with 20 players per team, the first team
                    // holds 0 to 19 and the next starts at 20. The blocks must not overlap, or two
                    // squads would share people.
                    team.FirstPlayer = _playerCount;
                    _playerCount += p.PlayersPerTeam;
                    if (p.Individual) {
                        // In an individual sport the team is the person, so both name forms come
                        // from the same roll number.
                        team.Name = Names::RollPerson(uint64_t(team.FirstPlayer), seed);
                        team.ShortName = Names::RollPerson(uint64_t(team.FirstPlayer), seed, true);
                    } else {
                        team.Name = Names::Club(h >> 7, team.Place);
                        team.ShortName = team.Place;
                    }
                    team.Slug = Names::Slugify(team.Name);
                    team.Primary = Names::Colour(h);
                    team.Secondary = Names::Colour(h >> 11);
                    team.Text = (h & 1) ? u"#ffffff"_s : u"#000000"_s;
                    // Gives 20 to 99: a remainder of 0 makes 20, and 79 makes 99.
                    team.Strength = 20 + int(Mix(h) % 80);
                    // The size before the push is the index the team is about to get, so both
                    // index lines must come before the push_back.
                    tour.Teams.push_back(int(_teams.size()));
                    _teamById.insert(team.Id, int(_teams.size()));
                    _teams.push_back(std::move(team));
                }
                cat.Tournaments.push_back(tourIndex);
                // The ids are read before the move, and the tournament is stored only once its
                // team list is complete.
                _tournamentById.insert(tour.Id, tourIndex);
                _tournamentByUnique.insert(tour.UniqueId, tourIndex);
                _tournaments.push_back(std::move(tour));
            }
            _categoryById.insert(cat.Id, catIndex);
            _sportCategories[size_t(p.Index)].push_back(catIndex);
            _categories.push_back(std::move(cat));
        }
    }
    // The fixed football competition of the leagues list (by its id alone) and the rugby nations'
    // competition: the national sides that the rankings name.
    nextTeam = AddNationalCompetition({0, FixedCategoryId, u"Europe"_s, FixedTournamentId, u"Euro 2016"_s}, nextTeam);
    AddNationalCompetition({RugbySport, RugbyNationsCategoryId, u"International"_s, RugbyNationsTournamentId,
                            u"Nations Championship"_s},
                           nextTeam);
}

// Repeats the constructor's linking steps for one category with one tournament. It relies on _seed
// and _playerCount as the constructor left them, and advances the player count for its own squads.
int World::AddNationalCompetition(const NationalCompetition& competition, int nextTeam)
{
    // National sides of the invented countries, one per country, in the list's order; added after
    // every other part of the world so that no other id moves.
    const auto& profile = SportProfiles()[size_t(competition.Sport)];
    const auto& countries = Names::Countries();
    CategoryInfo cat;
    cat.Id = competition.CategoryId;
    cat.Sport = profile.Index;
    cat.Name = competition.CategoryName;
    cat.Flag = Names::Slugify(competition.CategoryName);
    // Below every generated category, whose lowest priority is 1, so appending it last keeps the
    // sport's list in priority order.
    cat.Priority = 0;
    const int catIndex = int(_categories.size());
    TournamentInfo tour;
    tour.Id = competition.TournamentId;
    tour.UniqueId = competition.TournamentId;
    tour.Sport = profile.Index;
    tour.Category = catIndex;
    tour.Tier = 1;
    tour.Priority = 1;
    tour.Name = competition.Name;
    const int tourIndex = int(_tournaments.size());
    // Sides are pushed in country order without skipping one, which lets NationalSide use the
    // country number directly as a position in Teams.
    for (const auto& country : countries) {
        TeamInfo team;
        team.Id = nextTeam++;
        team.Sport = profile.Index;
        team.Category = catIndex;
        team.Tournament = tourIndex;
        const uint64_t h = Hash({_seed, uint64_t(team.Id), 0x7EA});
        team.FirstPlayer = _playerCount;
        _playerCount += profile.PlayersPerTeam;
        team.Place = country.Name;
        team.Name = country.Name;
        team.ShortName = country.Name;
        team.Slug = Names::Slugify(team.Name);
        team.Primary = Names::Colour(h);
        team.Secondary = Names::Colour(h >> 11);
        team.Text = (h & 1) ? u"#ffffff"_s : u"#000000"_s;
        team.Strength = 20 + int(Mix(h) % 80);
        tour.Teams.push_back(int(_teams.size()));
        _teamById.insert(team.Id, int(_teams.size()));
        _teams.push_back(std::move(team));
    }
    cat.Tournaments.push_back(tourIndex);
    _tournamentById.insert(tour.Id, tourIndex);
    _tournamentByUnique.insert(tour.UniqueId, tourIndex);
    _tournaments.push_back(std::move(tour));
    _categoryById.insert(cat.Id, catIndex);
    _sportCategories[size_t(profile.Index)].push_back(catIndex);
    _categories.push_back(std::move(cat));
    return nextTeam;
}

int World::NationalSide(int sport, int country) const
{
    // Sports without national sides get -1, an id no tournament has, so the lookup below fails and
    // the method returns -1.
    const int id = sport == 0 ? FixedTournamentId : sport == RugbySport ? RugbyNationsTournamentId : -1;
    const int tournament = TournamentIndex(id);
    if (tournament < 0 || country < 0 || country >= int(_tournaments[size_t(tournament)].Teams.size()))
        return -1;
    return _tournaments[size_t(tournament)].Teams[size_t(country)];
}

int World::PlayersPerTeam(int teamIndex) const
{
    return SportProfiles()[size_t(_teams[size_t(teamIndex)].Sport)].PlayersPerTeam;
}

PlayerInfo World::Player(int teamIndex, int number) const
{
    const auto& team = _teams[size_t(teamIndex)];
    PlayerInfo p;
    // Packs team and squad number into one id that PlayerById can split again: team 2000, number 3
    // gives 100003. This needs squads of at most 50, or ids would run into the next team's.
    p.Id = team.Id * 50 + number;
    p.Team = teamIndex;
    p.Number = number;
    const uint64_t h = Hash({_seed, uint64_t(p.Id), 0x91A});
    if (team.Individual) {
        p.Name = team.Name;
        p.ShortName = team.ShortName;
    } else {
        p.Name = Names::RollPerson(uint64_t(team.FirstPlayer + number), _seed);
        p.ShortName = Names::RollPerson(uint64_t(team.FirstPlayer + number), _seed, true);
    }
    // Squads list goalkeepers first, then defenders, midfielders and forwards.
    const int size = PlayersPerTeam(teamIndex);
    // Eleven places, then seven more that start again with a goalkeeper. Number 11 is therefore
    // "G", and number 18 wraps round to "G" too.
    if (team.Sport == 0 || team.Sport == 13) {
        static const char* const order[] = {"G", "D", "D", "D", "D", "M", "M", "M", "M", "F", "F",
                                            "G", "D", "D", "M", "M", "F", "F"};
        p.Position = QLatin1String(order[number % 18]);
    } else if (team.Sport == 2) {
        static const char* const order[] = {"G", "G", "F", "F", "C", "G", "F", "C", "F", "G", "F", "C"};
        p.Position = QLatin1String(order[number % 12]);
    } else {
        // Squads of more than five start with a goalkeeper. With 7 players, 0 is "G", 1 and 2 are
        // "D", and 3 to 6 are "F".
        p.Position = number == 0 && size > 5 ? u"G"_s : (number < size / 2 ? u"D"_s : u"F"_s);
    }
    // The draws below share one sequence, so adding, removing or reordering one changes the values
    // after it. Individual players skip the shirt draw.
    Rng r(h);
    // Steps of 7 with a spread of 3: number 0 gets 1 to 3 and number 1 gets 8 to 10. The remainder
    // keeps shirts within 1 to 99.
    p.ShirtNumber = team.Individual ? 0 : 1 + (number * 7 + r.Below(3)) % 99;
    p.Height = r.Between(168, 204);
    p.Weight = r.Between(62, 98);
    const QDate birth = QDate(1990, 1, 1).addDays(r.Between(0, 5000));
    // Midnight in UTC, so the timestamp is the same on machines in different time zones; a draw of
    // 0 days gives 631152000.
    p.DateOfBirthTimestamp = QDateTime(birth, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    const auto& countries = Names::Countries();
    const auto& country = countries[r.Below(int(countries.size()))];
    p.Nationality = country.Name;
    p.Flag = country.Flag;
    p.Rating = 50 + r.Below(46);
    p.MarketValue = qint64(r.Between(1, 400)) * 250000;
    return p;
}

std::optional<PlayerInfo> World::PlayerById(int playerId) const
{
    // Stops negative ids early, since their remainder would be negative too and pass the upper
    // bound check below.
    if (playerId <= 0)
        return std::nullopt;
    const int teamIndex = TeamIndex(playerId / 50);
    // The team check must come first, because PlayersPerTeam indexes the vector without a check.
    // The second test refuses numbers beyond the squad: with 20 players, 100020 finds team 2000
    // but no player.
    if (teamIndex < 0 || playerId % 50 >= PlayersPerTeam(teamIndex))
        return std::nullopt;
    return Player(teamIndex, playerId % 50);
}

QList<PlayerInfo> World::Squad(int teamIndex) const
{
    QList<PlayerInfo> squad;
    for (int i = 0; i < PlayersPerTeam(teamIndex); ++i)
        squad.append(Player(teamIndex, i));
    return squad;
}

} // namespace Qorvalynx::SampleService
