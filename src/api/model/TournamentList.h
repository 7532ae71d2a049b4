#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>

namespace Qorvalynx::API::Model {

// A reply that is a list of Tournament records.
struct TournamentList : IQorvalynxModel, QList<std::shared_ptr<Model::Tournament>>
{
    QORV_JSON_LIST_RECORD(TournamentList, Tournament);
};

} // namespace Qorvalynx::API::Model
