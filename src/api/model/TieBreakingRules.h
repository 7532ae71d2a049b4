#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// How ties in points are broken.
struct TieBreakingRules : IQorvalynxModel
{
    QString Rules;
    std::optional<JsonMap<QString>> RulesTranslations;

    QORV_JSON_RECORD(TieBreakingRules);
};

} // namespace Qorvalynx::API::Model
