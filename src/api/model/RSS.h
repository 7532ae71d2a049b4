#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The application news feed: its address and the time of its latest item.
struct RSS : IQorvalynxModel
{
    QString Url;
    qint64 LastPublished = 0;

    QORV_JSON_RECORD(RSS);
};

} // namespace Qorvalynx::API::Model
