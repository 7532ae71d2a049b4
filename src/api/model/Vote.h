#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The fan vote of a match: counts and the percentages as delivered.
struct Vote : IQorvalynxModel
{
    std::optional<int> Vote1;
    std::optional<int> Vote2;
    std::optional<int> VoteX;
    QString Vote1Percentage;
    QString Vote2Percentage;
    QString VoteXPercentage;

    QORV_JSON_RECORD(Vote);
};

} // namespace Qorvalynx::API::Model
