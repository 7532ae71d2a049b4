#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The reply of the event-details request: the match, the fan vote and which sections exist.
struct EventDetails : IQorvalynxModel
{
    std::shared_ptr<Model::EventList> Game;
    std::shared_ptr<Model::Vote> Vote;
    bool HasStandings = false;
    bool HasIncidents = false;
    bool HasHighlights = false;
    bool HasHighlightsStream = false;
    bool HasStatistics = false;
    bool HasTennisStatistics = false;
    bool HasComments = false;
    bool HasInnings = false;
    bool HasLineups = false;
    bool HasLineupsImage = false;
    bool HasEventPlayerStatistics = false;
    bool HasPointByPoint = false;
    bool HasOdds = false;

    QORV_JSON_RECORD(EventDetails);
};

} // namespace Qorvalynx::API::Model
