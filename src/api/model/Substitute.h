#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Player;

// One substitution: who went off, and when.
struct Substitute : IQorvalynxModel
{
    std::shared_ptr<Model::Player> PlayerOut;
    std::optional<int> Time;

    QORV_JSON_RECORD(Substitute);
};

} // namespace Qorvalynx::API::Model
