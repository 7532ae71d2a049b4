#pragma once

#include "platform/IStatusBar.h"
#include "foundation/services/IStatusBarService.h"

#include <memory>
#include <tuple>

namespace Qorvalynx::Services {

// Drives the status bar's progress indicator; asks once, when built, whether there is one.
class StatusBarService final : public IStatusBarService
{
public:
    using Dependencies = std::tuple<Platform::IStatusBar>;

    explicit StatusBarService(std::shared_ptr<Platform::IStatusBar> statusBar);

    void ShowProgress() override;
    void HideProgress() override;
    void ShowText() override;
    void HideText() override;
    void ChangeText(const QString& text) override;

private:
    // Runs the step on the UI thread and awaits the platform's show or hide there.
    void RunOnUIThread(std::function<QCoro::Task<>(Platform::IStatusBar&)> step);

    std::shared_ptr<Platform::IStatusBar> _statusBar;
    bool _statusBarPresent = false;
};

} // namespace Qorvalynx::Services
