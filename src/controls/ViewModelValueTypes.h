#pragma once

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ThreeStateButtonState.h"
#include "foundation/mvvm/Visibility.h"

#include <QtQml/qqmlregistration.h>

// The values view models hand to views, as types of this module: a brush (read as `brush.Color`),
// the visibility (`Visibility.Visible`) and a three-state button's state (`ButtonState.State2`).
// Markup never makes a brush; it reads the view models' ones.
namespace Qorvalynx::Controls::ViewModelValueTypes {

struct BrushType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Brush)
    QML_ANONYMOUS
};

namespace VisibilityType {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Qorvalynx::ViewModels)
QML_NAMED_ELEMENT(Visibility)
} // namespace VisibilityType

namespace ButtonStateType {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Qorvalynx::ViewModels::ThreeStateButton)
QML_NAMED_ELEMENT(ButtonState)
} // namespace ButtonStateType

} // namespace Qorvalynx::Controls::ViewModelValueTypes
