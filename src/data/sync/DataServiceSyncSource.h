/*
 * Adapts the data service to the narrower interface the synchronisation uses, passing each of the
 * six requests on and handing its reply back unchanged.
 */
#pragma once

#include "data/sync/ISyncDataSource.h"

#include <memory>
#include <tuple>

namespace Qorvalynx::API {
// Declared without its header, which is enough for the shared pointer held here; the source file
// includes the full definition.
class IDataService;
}

namespace Qorvalynx::Sync {

// The synchronisation's view of the service client: forwards each request to it.
class DataServiceSyncSource final : public ISyncDataSource
{
public:
    using Dependencies = std::tuple<API::IDataService>;

    explicit DataServiceSyncSource(std::shared_ptr<API::IDataService> dataService);

    QCoro::Task<std::shared_ptr<API::Model::UserProfile>> GetUserProfileAsync(QString profileId) override;
    QCoro::Task<std::shared_ptr<API::Model::UserSync>> GetUserSyncAsync(QString deviceId) override;
    QCoro::Task<std::shared_ptr<API::Model::EventDetails>> GetEventDetailsAsync(QString eventId) override;
    QCoro::Task<std::shared_ptr<API::Model::Team>> GetTeamDetailsAsync(QString teamId) override;
    QCoro::Task<std::shared_ptr<API::Model::UniqueTournament>> GetUniqueTournamentInfoAsync(
        QString uniqueTournamentId) override;
    QCoro::Task<std::shared_ptr<API::Model::Player>> GetPlayerDetailsAsync(QString playerId) override;

private:
    // Must not be null, as the requests use it without a check. The shared ownership keeps the
    // service alive as long as this object.
    std::shared_ptr<API::IDataService> _dataService;
};

} // namespace Qorvalynx::Sync
