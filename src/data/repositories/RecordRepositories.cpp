/*
 * Turns teams, tournaments and players into flat table rows and rebuilds domain objects from those
 * rows. On the way in, the item and the parts its row is built from must be present, and they are
 * checked before a column is filled. On the way out, nested sports, categories and teams are put
 * together from the columns of the same row, so they carry no more than those columns hold.
 * Storing a tournament or a player can also change the caller's object, because an inherited sport
 * is written back into it.
 */
#include "api/model/Category.h"
#include "api/model/Sport.h"
#include "data/database/ArgumentException.h"
#include "data/repositories/LeaguesRepository.h"
#include "data/repositories/PlayersRepository.h"
#include "data/repositories/TeamsRepository.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;

namespace Qorvalynx::Repositories {

namespace {

// The fixed sport of a stored slug, or a new sport with that slug and no name.
std::shared_ptr<Sport> SportOfSlug(const QString& slug)
{
    // A null slug is replaced by an empty string, so the lookup is not handed a null one.
    return Sport::FromSlug(slug.isNull() ? u""_s : slug);
}

} // namespace

Database::TeamTable TeamsRepository::ToEntityModel(const std::shared_ptr<Team>& item)
{
    const Team& team = Database::RequiredPart(item, u"A team to be stored cannot be null"_s);
    const Sport& sport = Database::RequiredPart(team.Sport, u"Team needs to have a sport"_s);
    // LastRefreshTimestamp is not copied into the row, although reading a row back fills it from
    // LastUpdatedTimestamp.
    Database::TeamTable row;
    row.PrimaryKey = team.Id;
    row.Name = team.Name;
    row.SportSlug = sport.Slug;
    return row;
}

std::shared_ptr<Team> TeamsRepository::ToDomainModel(const Database::TeamTable& row)
{
    auto team = std::make_shared<Team>();
    team->Id = row.PrimaryKey;
    team->Name = row.Name;
    team->LastRefreshTimestamp = row.LastUpdatedTimestamp;
    // A new Sport is made for every team row, with the slug as stored; tournament and player rows
    // go through SportOfSlug instead.
    team->Sport = std::make_shared<Sport>(row.SportSlug, QString());
    return team;
}

Database::TournamentTable LeaguesRepository::ToEntityModel(const std::shared_ptr<Tournament>& item)
{
    const Tournament& tournament = Database::RequiredPart(item, u"A tournament to be stored cannot be null"_s);
    // UniqueId becomes the primary key and is dereferenced for it below, so it has to be set; Id
    // is stored as an ordinary column beside it.
    if (!tournament.UniqueId)
        throw Database::ArgumentException(u"Tournament needs to have a uniqueId"_s, u"item"_s);
    const Category& category = Database::RequiredPart(tournament.Category, u"Tournament needs to have a category"_s);
    // Without a sport of its own the tournament takes its category's, and keeps it.
    if (!tournament.Sport() && category.Sport)
        item->SetSport(category.Sport);
    // Read again after the possible SetSport, so an inherited sport is seen here and its slug
    // reaches the row.
    const auto sport = tournament.Sport();
    Database::RequiredPart(sport, u"Tournament needs to have a sport"_s);

    Database::TournamentTable row;
    row.PrimaryKey = *tournament.UniqueId;
    row.Id = tournament.Id;
    row.Name = tournament.Name;
    row.UniqueName = tournament.UniqueName;
    row.SportSlug = sport->Slug;
    row.CategoryId = category.Id;
    row.CategoryFlag = category.Flag;
    row.CategoryName = category.Name;
    return row;
}

std::shared_ptr<Tournament> LeaguesRepository::ToDomainModel(const Database::TournamentTable& row)
{
    // The category and the tournament share this one sport object.
    auto sport = SportOfSlug(row.SportSlug);
    auto category = std::make_shared<Category>();
    category->Id = row.CategoryId;
    category->Name = row.CategoryName;
    category->Flag = row.CategoryFlag;
    category->Sport = sport;

    auto tournament = std::make_shared<Tournament>();
    tournament->UniqueId = row.PrimaryKey;
    tournament->Id = row.Id;
    tournament->Name = row.Name;
    tournament->UniqueName = row.UniqueName;
    tournament->LastRefreshTimestamp = row.LastUpdatedTimestamp;
    tournament->SetSport(sport);
    tournament->Category = std::move(category);
    return tournament;
}

Database::PlayerTable PlayersRepository::ToEntityModel(const std::shared_ptr<Player>& item)
{
    const Player& player = Database::RequiredPart(item, u"A player to be stored cannot be null"_s);
    const Team& team = Database::RequiredPart(player.Team, u"Player needs to have a team"_s);
    // Without a sport of its own the player takes its team's, and keeps it.
    if (!player.Sport() && team.Sport)
        item->SetSport(team.Sport);
    const auto sport = player.Sport();
    Database::RequiredPart(sport, u"Player needs to have a sport"_s);

    Database::PlayerTable row;
    row.PrimaryKey = player.Id;
    row.SportSlug = sport->Slug;
    row.Name = player.Name;
    // Of the team, the id and the name are stored; its other data does not travel with the player.
    row.TeamId = team.Id;
    row.TeamName = team.Name;
    return row;
}

std::shared_ptr<Player> PlayersRepository::ToDomainModel(const Database::PlayerTable& row)
{
    auto sport = SportOfSlug(row.SportSlug);
    // This team is a partial one made from the player's row, not a lookup in the team table.
    auto team = std::make_shared<Team>();
    team->Id = row.TeamId;
    team->Name = row.TeamName;
    team->Sport = sport;

    auto player = std::make_shared<Player>();
    player->Id = row.PrimaryKey;
    player->Name = row.Name;
    player->SetSport(sport);
    player->Team = std::move(team);
    return player;
}

} // namespace Qorvalynx::Repositories
