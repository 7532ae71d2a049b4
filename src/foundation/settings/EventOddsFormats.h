#pragma once

#include "foundation/settings/EnumMemberNames.h"

#include <array>

namespace Qorvalynx::Settings {

// How odds are shown; kept in the settings by member name.
enum class EventOddsFormats
{
    Decimal,
    Fractional,
    American,
};

template <>
struct EnumMemberNames<EventOddsFormats>
{
    static constexpr std::array<std::pair<EventOddsFormats, const char*>, 3> Members{{
        {EventOddsFormats::Decimal, "Decimal"},
        {EventOddsFormats::Fractional, "Fractional"},
        {EventOddsFormats::American, "American"},
    }};
};

} // namespace Qorvalynx::Settings
