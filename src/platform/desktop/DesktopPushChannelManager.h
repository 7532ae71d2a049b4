#pragma once

#include "platform/IPushNotificationChannel.h"

#include <QMutex>

namespace Qorvalynx::Platform {

class LoopbackHttpListener;

// The push channel of the desktop: an HTTP endpoint of the application on 127.0.0.1 (a port the
// system picks) under a secret path; the channel's address is that endpoint. A notification is a
// POST whose header "X-Notification-Type" names its kind ("toast", "tile", "badge", "raw") and
// whose body is its content; any other path gets 404. One channel for the process, created on the
// first request on the thread that asks (the UI thread).
class DesktopPushChannelManager final : public IPushNotificationChannelManager
{
public:
    QCoro::Task<std::shared_ptr<IPushNotificationChannel>> CreatePushNotificationChannelForApplicationAsync() override;

private:
    QMutex _mutex;
    std::shared_ptr<IPushNotificationChannel> _channel;
};

} // namespace Qorvalynx::Platform
