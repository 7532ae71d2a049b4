#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

namespace Qorvalynx::Platform {

enum class PushNotificationType
{
    Toast,
    Tile,
    Badge,
    Raw,
};

// One notification received on the channel. A handler sets Cancel to keep the platform from
// showing or applying it itself.
struct PushNotificationReceivedEventArgs
{
    PushNotificationType NotificationType = PushNotificationType::Raw;
    // The toast, tile or badge XML, or the raw content.
    QString Content;
    bool Cancel = false;
};

// The application's push channel: its address is what the server posts to.
class IPushNotificationChannel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString Uri() const = 0;

signals:
    // Emitted on the thread that received the notification; handlers run synchronously and may set
    // Cancel.
    void PushNotificationReceived(Qorvalynx::Platform::PushNotificationReceivedEventArgs* args);
};

// Requests the application's push channel.
class IPushNotificationChannelManager
{
public:
    virtual ~IPushNotificationChannelManager() = default;

    // Fails when no channel can be had.
    virtual QCoro::Task<std::shared_ptr<IPushNotificationChannel>> CreatePushNotificationChannelForApplicationAsync() = 0;
};

} // namespace Qorvalynx::Platform
