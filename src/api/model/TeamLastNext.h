#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct EventList;

// A team's last and next matches.
struct TeamLastNext : IQorvalynxModel
{
    std::shared_ptr<Model::EventList> Last;
    std::shared_ptr<Model::EventList> Next;

    QORV_JSON_RECORD(TeamLastNext);
};

} // namespace Qorvalynx::API::Model
