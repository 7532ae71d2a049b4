#pragma once

#include "api/model/Event.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"

#include <QString>

#include <memory>
#include <optional>

namespace Qorvalynx::ViewModels::Items {

// Small tests and texts shared by the items of the event page.
class EventDisplayHelpers
{
public:
    EventDisplayHelpers() = delete;

    // The sport (or status) is present and equal to the fixed one.
    static bool IsSport(const std::shared_ptr<API::Model::Sport>& sport, const std::shared_ptr<API::Model::Sport>& fixed);
    static bool IsStatus(const std::shared_ptr<API::Model::Status>& status, const std::shared_ptr<API::Model::Status>& fixed);

    // A length in seconds as "45m" below one hour, else "1h 30m".
    static QString FormatLength(qint64 seconds);

    // A whole number with at least two digits ("07", "-05"), the sign before the digits.
    static QString TwoDigits(qint64 value);

    // The value as decimal text, or an empty text without one.
    static QString OptionalText(const std::optional<int>& value);

    // A whole number with the locale's group separators.
    static QString GroupedNumber(qint64 value);
};

} // namespace Qorvalynx::ViewModels::Items
