/*
 * Declares a flat record of three counts and a flag, with no nested records.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Box-score figures of one basketball player.
struct BasketballPlayerStatistics : IQorvalynxModel
{
    // Starts at zero, so a zero alone does not show whether a figure was supplied.
    int Points = 0;
    int Assists = 0;
    int Rebounds = 0;
    bool InPlay = false;

    QORV_JSON_RECORD(BasketballPlayerStatistics);
};

} // namespace Qorvalynx::API::Model
