#pragma once

#include "api/model/EventDetails.h"
#include "api/model/Player.h"
#include "api/model/Team.h"
#include "api/model/UniqueTournament.h"
#include "api/model/UserProfile.h"
#include "api/model/UserSync.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

namespace Qorvalynx::Sync {

// What the synchronisation asks of the sports-data service (ids are taken by value: they are kept
// while the request runs). Every request answers null when it
// failed or its reply could not be read.
class ISyncDataSource
{
public:
    virtual ~ISyncDataSource() = default;

    virtual QCoro::Task<std::shared_ptr<API::Model::UserProfile>> GetUserProfileAsync(QString profileId) = 0;
    virtual QCoro::Task<std::shared_ptr<API::Model::UserSync>> GetUserSyncAsync(QString deviceId) = 0;
    virtual QCoro::Task<std::shared_ptr<API::Model::EventDetails>> GetEventDetailsAsync(QString eventId) = 0;
    virtual QCoro::Task<std::shared_ptr<API::Model::Team>> GetTeamDetailsAsync(QString teamId) = 0;
    virtual QCoro::Task<std::shared_ptr<API::Model::UniqueTournament>> GetUniqueTournamentInfoAsync(
        QString uniqueTournamentId) = 0;
    virtual QCoro::Task<std::shared_ptr<API::Model::Player>> GetPlayerDetailsAsync(QString playerId) = 0;
};

} // namespace Qorvalynx::Sync
