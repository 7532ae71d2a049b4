#pragma once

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
};

} // namespace Qorvalynx::Services
