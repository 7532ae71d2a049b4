#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct EventOddsItem;

// One betting market with its pre-match and live lines.
struct EventOddsCategory : IQorvalynxModel
{
    QString SourceId;
    int Type = 0;
    std::optional<QList<std::shared_ptr<Model::EventOddsItem>>> Regular;
    std::optional<QList<std::shared_ptr<Model::EventOddsItem>>> Live;
    QString Name;

    QORV_JSON_RECORD(EventOddsCategory);
};

} // namespace Qorvalynx::API::Model
