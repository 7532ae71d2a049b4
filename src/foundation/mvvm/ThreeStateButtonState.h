#pragma once

#include <QObject>

namespace Qorvalynx::ViewModels::ThreeStateButton {

Q_NAMESPACE

// The state a three-state button shows (the favourites button of an event row: not followed,
// followed, followed and muted).
enum class ButtonState
{
    State1 = 0,
    State2 = 1,
    State3 = 2,
};
Q_ENUM_NS(ButtonState)

} // namespace Qorvalynx::ViewModels::ThreeStateButton
