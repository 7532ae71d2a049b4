#pragma once

#include "api/model/InfoMessage.h"

namespace Qorvalynx::API::Model {

// A dismissible notification of the service; remembered by Id once dismissed.
struct InfoNotification : InfoMessage
{
    int Id = 0;

    QORV_JSON_RECORD(InfoNotification);
};

} // namespace Qorvalynx::API::Model
