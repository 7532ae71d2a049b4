/*
 * Defines the muting choices and the table that turns each into its stored text and back;
 * EnumToName and EnumFromName pick the table up through the HasEnumMemberNames concept.
 */
#pragma once

#include "foundation/settings/EnumMemberNames.h"

#include <array>

namespace Qorvalynx::Services {

// The notification-muting choices; kept in the settings by member name.
enum class DisableNotificationsPeriod
{
    TwoHours,
    FourHours,
    UntilEight,
    Enabled,
};

} // namespace Qorvalynx::Services

template <>
struct Qorvalynx::Settings::EnumMemberNames<Qorvalynx::Services::DisableNotificationsPeriod>
{
    // These texts are what saved settings hold: after a rename the old text names no member, and
    // loading gives the default. A new choice needs a pair here and a larger array size, otherwise
    // EnumToName returns empty and ToStoredValue throws.
    static constexpr std::array<std::pair<Qorvalynx::Services::DisableNotificationsPeriod, const char*>, 4> Members{{
        {Qorvalynx::Services::DisableNotificationsPeriod::TwoHours, "TwoHours"},
        {Qorvalynx::Services::DisableNotificationsPeriod::FourHours, "FourHours"},
        {Qorvalynx::Services::DisableNotificationsPeriod::UntilEight, "UntilEight"},
        {Qorvalynx::Services::DisableNotificationsPeriod::Enabled, "Enabled"},
    }};
};
