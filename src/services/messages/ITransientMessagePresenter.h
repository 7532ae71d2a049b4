#pragma once

#include "foundation/mvvm/Brush.h"

#include <QString>

namespace Qorvalynx::Services {

// Shows a transient message (the controls' Toast: a shared popup that closes by itself). The view
// layer implements it; services call it from any thread and the implementation moves to the UI
// thread itself.
class ITransientMessagePresenter
{
public:
    static constexpr int DefaultAutoCloseDuration = 3000; // ms

    virtual ~ITransientMessagePresenter() = default;
    virtual void Show(const QString& text, int durationMs = DefaultAutoCloseDuration) = 0;
    // A message about a fault (the lost connection) on the given background (a palette brush) in
    // place of the default dark box.
    virtual void ShowWarning(const QString& text, const ViewModels::Brush& background,
                             int durationMs = DefaultAutoCloseDuration) = 0;
};

} // namespace Qorvalynx::Services
