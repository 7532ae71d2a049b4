/*
 * Declares the middle level of the statistics tree, between a period and its items.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct EventStatisticsItem;

// One named group of match statistics.
struct EventStatisticsGroup : IQorvalynxModel
{
    QString GroupName;
    // The optional keeps "no list" distinct from an empty list.
    std::optional<QList<std::shared_ptr<Model::EventStatisticsItem>>> StatisticsItems;

    QORV_JSON_RECORD(EventStatisticsGroup);
};

} // namespace Qorvalynx::API::Model
