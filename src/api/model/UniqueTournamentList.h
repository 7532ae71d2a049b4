#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>

namespace Qorvalynx::API::Model {

// A reply that is a list of UniqueTournament records.
struct UniqueTournamentList : IQorvalynxModel, QList<std::shared_ptr<Model::UniqueTournament>>
{
    QORV_JSON_LIST_RECORD(UniqueTournamentList, UniqueTournament);
};

} // namespace Qorvalynx::API::Model
