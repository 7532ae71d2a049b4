#include "data/sync/DataServiceSyncSource.h"

#include "api/client/IDataService.h"

namespace Qorvalynx::Sync {

DataServiceSyncSource::DataServiceSyncSource(std::shared_ptr<API::IDataService> dataService)
    : _dataService(std::move(dataService))
{
}

// Each call is a coroutine of its own: the data service takes the id by reference, so this frame keeps
// it alive until the reply. Each request is named before it is awaited (GCC 12 mishandles temporaries
// in co_await).
QCoro::Task<std::shared_ptr<API::Model::UserProfile>> DataServiceSyncSource::GetUserProfileAsync(QString profileId)
{
    auto request = _dataService->GetUserProfileAsync(profileId);
    auto reply = co_await request;
    co_return reply;
}

QCoro::Task<std::shared_ptr<API::Model::UserSync>> DataServiceSyncSource::GetUserSyncAsync(QString deviceId)
{
    auto request = _dataService->GetUserSyncAsync(deviceId);
    auto reply = co_await request;
    co_return reply;
}

QCoro::Task<std::shared_ptr<API::Model::EventDetails>> DataServiceSyncSource::GetEventDetailsAsync(QString eventId)
{
    auto request = _dataService->GetEventDetailsAsync(eventId);
    auto reply = co_await request;
    co_return reply;
}

QCoro::Task<std::shared_ptr<API::Model::Team>> DataServiceSyncSource::GetTeamDetailsAsync(QString teamId)
{
    auto request = _dataService->GetTeamDetailsAsync(teamId);
    auto reply = co_await request;
    co_return reply;
}

QCoro::Task<std::shared_ptr<API::Model::UniqueTournament>> DataServiceSyncSource::GetUniqueTournamentInfoAsync(
    QString uniqueTournamentId)
{
    auto request = _dataService->GetUniqueTournamentInfoAsync(uniqueTournamentId);
    auto reply = co_await request;
    co_return reply;
}

QCoro::Task<std::shared_ptr<API::Model::Player>> DataServiceSyncSource::GetPlayerDetailsAsync(QString playerId)
{
    auto request = _dataService->GetPlayerDetailsAsync(playerId);
    auto reply = co_await request;
    co_return reply;
}

} // namespace Qorvalynx::Sync
