#pragma once

#include "data/favorites/IFollowedEventsSource.h"

#include <memory>

namespace Qorvalynx::Helpers {

// The favourites' view of the sports-data service client: forwards the three requests to it.
// A template over the client so that it is instantiated only where the client offers the
// operations ("/team/{id}/current-event-ids", "/unique-tournament/{id}/current-event-ids",
// "/event/{id}/details").
template <class DataService>
class DataServiceEventSource final : public IFollowedEventsSource
{
public:
    explicit DataServiceEventSource(std::shared_ptr<DataService> dataService)
        : _dataService(std::move(dataService))
    {
    }

    QCoro::Task<std::optional<QList<int>>> GetTeamCurrentEventIdsAsync(const QString& teamId) override
    {
        auto ids = co_await _dataService->GetTeamCurrentEventIdsAsync(teamId);
        co_return ids;
    }

    QCoro::Task<std::optional<QList<int>>> GetUniqueTournamentCurrentEventIdsAsync(const QString& uniqueTournamentId) override
    {
        auto ids = co_await _dataService->GetUniqueTournamentCurrentEventIdsAsync(uniqueTournamentId);
        co_return ids;
    }

    QCoro::Task<std::shared_ptr<API::Model::EventDetails>> GetEventDetailsAsync(
        const QString& eventId, std::function<void(int)> statusCodeCallback) override
    {
        auto details = co_await _dataService->GetEventDetailsAsync(eventId, std::move(statusCodeCallback));
        co_return details;
    }

private:
    std::shared_ptr<DataService> _dataService;
};

} // namespace Qorvalynx::Helpers
