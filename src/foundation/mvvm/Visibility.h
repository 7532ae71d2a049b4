#pragma once

namespace Qorvalynx::ViewModels {

// Whether an element is shown; view models expose it and views map it onto `visible`.
enum class Visibility
{
    Visible,
    Collapsed,
};

} // namespace Qorvalynx::ViewModels
