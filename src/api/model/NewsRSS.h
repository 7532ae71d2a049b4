#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The editorial news feed: its address and the tags listed for exclusion.
struct NewsRSS : IQorvalynxModel
{
    QString Url;
    std::optional<QList<QString>> ExcludeTags;

    QORV_JSON_RECORD(NewsRSS);
};

} // namespace Qorvalynx::API::Model
