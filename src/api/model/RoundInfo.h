#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The round of a match; round 0 means no round.
struct RoundInfo : IQorvalynxModel
{
    int Round = 0;
    QString Name;

    bool IsEmpty() const { return Round == 0; }

    QORV_JSON_RECORD(RoundInfo);
};

} // namespace Qorvalynx::API::Model
