#pragma once

#include "api/model/EventDetails.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace Qorvalynx::Helpers {

// What the favourites ask of the sports-data service: the current event ids of a team or a
// unique competition, and the details of one event. Each answers null when the request or its
// reading failed; the status callback, when given, receives the reply's HTTP status.
class IFollowedEventsSource
{
public:
    virtual ~IFollowedEventsSource() = default;

    virtual QCoro::Task<std::optional<QList<int>>> GetTeamCurrentEventIdsAsync(const QString& teamId) = 0;
    virtual QCoro::Task<std::optional<QList<int>>> GetUniqueTournamentCurrentEventIdsAsync(
        const QString& uniqueTournamentId) = 0;
    virtual QCoro::Task<std::shared_ptr<API::Model::EventDetails>> GetEventDetailsAsync(
        const QString& eventId, std::function<void(int)> statusCodeCallback) = 0;
};

} // namespace Qorvalynx::Helpers
