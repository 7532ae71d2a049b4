#pragma once

#include "platform/IToastNotifier.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>

#include <functional>

namespace Qorvalynx::Platform {

// Toasts as freedesktop notifications (org.freedesktop.Notifications on the session bus), with the
// application's icon and desktop entry. A toast's
// default action (the user opening it) hands its launch arguments to the launch handler. Without a
// session bus or notification server the toasts are dropped. Used on the UI thread; Show and
// RemoveGroup may be called from others (they hop to it).
class DesktopToastNotifier final : public QObject, public IToastNotifier
{
    Q_OBJECT
public:
    using LaunchHandler = std::function<void(const QString& launchArguments)>;

    // Toasts of the application id of the build.
    explicit DesktopToastNotifier(LaunchHandler onActivated = {});
    // Toasts carry the id as their icon name and as their "desktop-entry" hint.
    explicit DesktopToastNotifier(QString applicationId, LaunchHandler onActivated = {});

    void SetLaunchHandler(LaunchHandler onActivated);
    // Listens to the notification server's answers (a toast opened or closed) from now on; the first
    // toast shown starts it too. Nothing needs them before a toast of this run shows.
    void StartListening();

    void Show(const ToastNotification& toast) override;
    void RemoveGroup(const QString& group) override;

private slots:
    void OnActionInvoked(uint id, const QString& actionKey);
    void OnNotificationClosed(uint id, uint reason);

private:
    void ShowOnThisThread(const ToastNotification& toast);
    void RemoveGroupOnThisThread(const QString& group);

    const QString _applicationId;
    QMutex _mutex;
    LaunchHandler _onActivated;
    QHash<uint, QString> _launchById;
    QHash<QString, QList<uint>> _idsByGroup;
    // Whether the server reads markup in a body ("body-markup"): then a body goes escaped, else as
    // it is. Asked once; until the answer comes a body goes escaped.
    bool _bodyMarkup = true;
    bool _listening = false;
};

} // namespace Qorvalynx::Platform
