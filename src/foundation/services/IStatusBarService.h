#pragma once

#include <QString>

namespace Qorvalynx::Services {

// Progress and text on the system status bar. Callable from any thread; the work is done on the
// UI thread and nobody waits for it. Without a status bar every operation does nothing.
class IStatusBarService
{
public:
    virtual ~IStatusBarService() = default;

    // Shows the indicator with its progress value unchanged.
    virtual void ShowProgress() = 0;
    virtual void HideProgress() = 0;
    // Shows the indicator's text with a still bar (progress 0).
    virtual void ShowText() = 0;
    virtual void HideText() = 0;
    // Sets the indicator's text; null counts as empty.
    virtual void ChangeText(const QString& text) = 0;
};

} // namespace Qorvalynx::Services
