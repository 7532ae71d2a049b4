#pragma once

#include <QString>

namespace Qorvalynx::Platform {

// A toast to show: its XML as pushed, the texts read from it, its launch arguments (what opening
// it starts the application with) and its group.
struct ToastNotification
{
    QString Xml;
    QString Title;
    QString Body;
    QString Launch;
    QString Group;
};

// The application's toasts in the system's notification centre.
class IToastNotifier
{
public:
    virtual ~IToastNotifier() = default;

    virtual void Show(const ToastNotification& toast) = 0;
    // Removes every toast of the group.
    virtual void RemoveGroup(const QString& group) = 0;
};

} // namespace Qorvalynx::Platform
