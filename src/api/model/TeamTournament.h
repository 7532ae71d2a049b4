#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Tournament;
struct Season;

// A competition a team plays in, with its current season.
struct TeamTournament : IQorvalynxModel
{
    std::shared_ptr<Model::Tournament> Tournament;
    std::shared_ptr<Model::Season> Season;

    QORV_JSON_RECORD(TeamTournament);
};

} // namespace Qorvalynx::API::Model
