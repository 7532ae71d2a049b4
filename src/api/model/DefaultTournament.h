#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The default competition of a country.
struct DefaultTournament : IQorvalynxModel
{
    int TournamentId = 0;
    int CategoryId = 0;

    QORV_JSON_RECORD(DefaultTournament);
};

} // namespace Qorvalynx::API::Model
