#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A promotion, relegation or qualification zone of a table.
struct Promotion : IQorvalynxModel
{
    int PromotionColorIndex = 0; // colour slot, set by the standings tab
    int Id = 0;
    QString Name;
    std::optional<JsonMap<QString>> NameTranslations;

    QORV_JSON_RECORD(Promotion);
};

} // namespace Qorvalynx::API::Model
