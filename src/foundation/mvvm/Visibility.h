#pragma once

#include <QObject>

namespace Qorvalynx::ViewModels {

Q_NAMESPACE

// Whether an element is shown; view models expose it and views map it onto `visible` (QML reads
// it as `Visibility.Visible` / `Visibility.Collapsed`, through Bind.visible).
enum class Visibility
{
    Visible,
    Collapsed,
};
Q_ENUM_NS(Visibility)

} // namespace Qorvalynx::ViewModels
