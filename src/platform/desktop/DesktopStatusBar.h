#pragma once

#include "platform/IStatusBar.h"

namespace Qorvalynx::Platform {

// The desktop has no system status bar: nothing is present and nothing is shown.
class DesktopStatusBar final : public IStatusBar
{
public:
    bool IsPresent() const override { return false; }
    QCoro::Task<> ShowProgressIndicatorAsync() override { co_return; }
    QCoro::Task<> HideProgressIndicatorAsync() override { co_return; }
    void SetProgressValue(double) override { }
    void SetProgressText(const QString&) override { }
};

} // namespace Qorvalynx::Platform
