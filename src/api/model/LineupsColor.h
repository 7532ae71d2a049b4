/*
 * Groups the shirt colours of a side's outfield players and its goalkeeper in one record, each
 * held by a shared pointer that is null until set.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A forward declaration is enough here, because a shared pointer member can be declared for an
// incomplete type; code that reads the colours needs the full header.
struct LineupsPlayerColor;

// Shirt colours of one side.
struct LineupsColor : IQorvalynxModel
{
    std::shared_ptr<Model::LineupsPlayerColor> Player;
    std::shared_ptr<Model::LineupsPlayerColor> Goalkeeper;

    QORV_JSON_RECORD(LineupsColor);
};

} // namespace Qorvalynx::API::Model
