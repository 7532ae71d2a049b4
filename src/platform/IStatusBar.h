#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Platform {

// The progress indicator of the system status bar of the current view. Devices without a status
// bar answer IsPresent false. Every member except IsPresent is called on the UI thread.
class IStatusBar
{
public:
    virtual ~IStatusBar() = default;

    virtual bool IsPresent() const = 0;
    virtual QCoro::Task<> ShowProgressIndicatorAsync() = 0;
    virtual QCoro::Task<> HideProgressIndicatorAsync() = 0;
    virtual void SetProgressValue(double value) = 0;
    virtual void SetProgressText(const QString& text) = 0;
};

} // namespace Qorvalynx::Platform
