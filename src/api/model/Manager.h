/*
 * Declares the small record for a manager, with an Id of 0 and a null Name until filled.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A team's manager.
struct Manager : IQorvalynxModel
{
    int Id = 0;
    QString Name;

    QORV_JSON_RECORD(Manager);
};

} // namespace Qorvalynx::API::Model
