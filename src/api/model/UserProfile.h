#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The account's profile id on the service and the devices to synchronise.
struct UserProfile : IQorvalynxModel
{
    QString Id;
    std::optional<QList<QString>> DevicesToSync;

    QORV_JSON_RECORD(UserProfile);
};

} // namespace Qorvalynx::API::Model
