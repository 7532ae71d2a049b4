#pragma once

#include <QString>

namespace Qorvalynx::Services {

// Shows a short transient message (the controls' toast) from a view model. The view layer
// registers the implementation; where none is registered, view models show nothing.
class IToastService
{
public:
    // How long a message stays by default, in milliseconds.
    static constexpr int DefaultAutoCloseDuration = 3000;

    virtual ~IToastService() = default;
    virtual void Show(const QString& text, int durationMs = DefaultAutoCloseDuration) = 0;
};

} // namespace Qorvalynx::Services
