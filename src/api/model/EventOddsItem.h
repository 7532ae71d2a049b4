/*
 * Holds a market line whose handicap is kept as text, so convert it before any arithmetic.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct EventOddsUnit;

// One line of a market.
struct EventOddsItem : IQorvalynxModel
{
    QString Handicap;
    // Absent and empty are different states; test before iterating.
    std::optional<QList<std::shared_ptr<Model::EventOddsUnit>>> Odds;

    QORV_JSON_RECORD(EventOddsItem);
};

} // namespace Qorvalynx::API::Model
