/*
 * Sends toasts to the notification server on the session bus and brings the user's answer back.
 * Show and RemoveGroup do their work on the object's own thread, queued there when called from
 * another. A shown toast is recorded under the id the server returns, in one map for its launch
 * arguments and, if it has a group, in another; the bus slots look ids up there and drop them on
 * close. The mutex guards these maps and the launch handler, while the listening and markup flags
 * are touched only on the object's thread.
 */
#include "platform/desktop/DesktopToastNotifier.h"

#include "platform/desktop/ApplicationIdentity.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QThread>
#include <QVariantMap>

namespace Qorvalynx::Platform {

namespace {

const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString NotificationsInterface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

DesktopToastNotifier::DesktopToastNotifier(LaunchHandler onActivated)
    : DesktopToastNotifier(ApplicationIdentity::Id(), std::move(onActivated))
{
}

DesktopToastNotifier::DesktopToastNotifier(QString applicationId, LaunchHandler onActivated)
    : _applicationId(std::move(applicationId))
    , _onActivated(std::move(onActivated))
{
}

void DesktopToastNotifier::StartListening()
{
    // _listening has no lock and the watcher below becomes a child of this object, so both have to
    // be handled on its thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { StartListening(); }, Qt::QueuedConnection);
        return;
    }
    if (_listening)
        return;
    // Set before connecting, so the slots are connected and the capabilities asked for once in the
    // object's life.
    _listening = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // The slots are found by these signature strings at run time: renaming one or changing its
        // parameters breaks the connection without a compile error.
        bus.connect(NotificationsService, NotificationsPath, NotificationsInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(OnActionInvoked(uint, QString)));
        bus.connect(NotificationsService, NotificationsPath, NotificationsInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(OnNotificationClosed(uint, uint)));
        const QDBusMessage ask =
            QDBusMessage::createMethodCall(NotificationsService, NotificationsPath, NotificationsInterface, QStringLiteral("GetCapabilities"));
        // The answer arrives through the event loop, so a toast that starts the listening itself
        // is still sent with _bodyMarkup at its initial true.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            QDBusPendingReply<QStringList> reply = *w;
            w->deleteLater();
            if (!reply.isError())
                _bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        });
    }
}

void DesktopToastNotifier::SetLaunchHandler(LaunchHandler onActivated)
{
    // The handler is read when a toast is opened, not when it is shown, so a new one also serves
    // toasts already on screen.
    QMutexLocker lock(&_mutex);
    _onActivated = std::move(onActivated);
}

void DesktopToastNotifier::Show(const ToastNotification& toast)
{
    // The queued lambda holds a copy of the toast, as the caller's reference may be gone by the
    // time it runs.
    if (QThread::currentThread() == thread())
        ShowOnThisThread(toast);
    else
        QMetaObject::invokeMethod(this, [this, toast] { ShowOnThisThread(toast); }, Qt::QueuedConnection);
}

void DesktopToastNotifier::RemoveGroup(const QString& group)
{
    if (QThread::currentThread() == thread())
        RemoveGroupOnThisThread(group);
    else
        QMetaObject::invokeMethod(this, [this, group] { RemoveGroupOnThisThread(group); }, Qt::QueuedConnection);
}

void DesktopToastNotifier::ShowOnThisThread(const ToastNotification& toast)
{
    StartListening();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(NotificationsService, NotificationsPath, NotificationsInterface, QStringLiteral("Notify"));
    // The list alternates key and label, so these two strings are one action: "default" is the key
    // OnActionInvoked checks for. A toast without launch arguments offers no action.
    const QStringList actions = toast.Launch.isEmpty() ? QStringList() : QStringList{QStringLiteral("default"), QStringLiteral("Open")};
    // The icon is the application's own in the icon theme, and the desktop entry tells the server
    // which application sent it (both named by the application id).
    const QVariantMap hints{{QStringLiteral("desktop-entry"), _applicationId}};
    // Plain text: the summary is always read as such; a body goes escaped to a server that reads markup in
    // it, and as it is to one that shows it literally (escaped, it would show the entities).
    const QString body = _bodyMarkup ? toast.Body.toHtmlEscaped() : toast.Body;
    // The argument types have to match the Notify signature, hence the explicit uint and int. An
    // id of 0 asks for a new notification instead of replacing one, and -1 leaves the display time
    // to the server.
    call << QCoreApplication::applicationName() << uint(0) << _applicationId << toast.Title << body << actions << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    const QString launch = toast.Launch;
    const QString group = toast.Group;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, launch, group](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        if (reply.isError())
            return;
        QMutexLocker lock(&_mutex);
        const uint id = reply.value();
        _launchById.insert(id, launch);
        if (!group.isEmpty())
            _idsByGroup[group].append(id);
    });
}

void DesktopToastNotifier::RemoveGroupOnThisThread(const QString& group)
{
    QList<uint> ids;
    {
        // Taking the group out first means the later close signals find nothing left to remove:
        // with ids 4 and 7 in a group, both maps forget them here, then two close calls go out.
        // The lock ends before the bus is used.
        QMutexLocker lock(&_mutex);
        ids = _idsByGroup.take(group);
        for (uint id : ids)
            _launchById.remove(id);
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    for (uint id : ids) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(NotificationsService, NotificationsPath, NotificationsInterface, QStringLiteral("CloseNotification"));
        call << id;
        bus.asyncCall(call);
    }
}

void DesktopToastNotifier::OnActionInvoked(uint id, const QString& actionKey)
{
    LaunchHandler handler;
    QString launch;
    {
        // Launch text and handler are copied under the lock and used after it. A handler that
        // calls RemoveGroup or SetLaunchHandler would otherwise deadlock, as the mutex is not
        // recursive.
        QMutexLocker lock(&_mutex);
        auto it = _launchById.constFind(id);
        // Only our own notifications; other applications' ids are unknown here.
        if (it == _launchById.constEnd() || actionKey != QStringLiteral("default"))
            return;
        launch = *it;
        handler = _onActivated;
    }
    if (handler)
        handler(launch);
}

void DesktopToastNotifier::OnNotificationClosed(uint id, uint)
{
    QMutexLocker lock(&_mutex);
    _launchById.remove(id);
    // Ids carry no link to their group, so all groups are searched. Erasing yields the next
    // iterator, which is why the loop head does not advance. A group holding only id 7 disappears
    // when 7 closes; an unknown id changes nothing.
    for (auto it = _idsByGroup.begin(); it != _idsByGroup.end();) {
        it->removeAll(id);
        if (it->isEmpty())
            it = _idsByGroup.erase(it);
        else
            ++it;
    }
}

} // namespace Qorvalynx::Platform
