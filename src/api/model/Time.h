/*
 * Declares a record of match times whose values may each be missing.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Period times of a match.
struct Time : IQorvalynxModel
{
    // No value is distinct from 0, so check for one before using the number.
    std::optional<int> CurrentTime;
    std::optional<int> Period1Time;
    std::optional<int> Period2Time;
    std::optional<int> Period3Time;
    std::optional<int> Period4Time;
    std::optional<int> Period5Time;

    QORV_JSON_RECORD(Time);
};

} // namespace Qorvalynx::API::Model
