#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One point of the live-form graph.
struct LiveFormItem : IQorvalynxModel
{
    double Minute = 0;
    double Value = 0;

    QORV_JSON_RECORD(LiveFormItem);
};

} // namespace Qorvalynx::API::Model
