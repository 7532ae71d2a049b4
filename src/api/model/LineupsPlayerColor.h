#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Colours of one kind of shirt, as the service writes colours.
struct LineupsPlayerColor : IQorvalynxModel
{
    QString Number;
    QString Outline;

    QORV_JSON_RECORD(LineupsPlayerColor);
};

} // namespace Qorvalynx::API::Model
