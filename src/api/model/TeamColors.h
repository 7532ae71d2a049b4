#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The colours of a side, as texts.
struct TeamColors : IQorvalynxModel
{
    QString Primary;
    QString Secondary;
    QString Text;

    QORV_JSON_RECORD(TeamColors);
};

} // namespace Qorvalynx::API::Model
