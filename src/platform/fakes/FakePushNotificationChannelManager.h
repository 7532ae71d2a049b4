#pragma once

#include "platform/IPushNotificationChannel.h"

#include <QStringList>

#include <stdexcept>

namespace Qorvalynx::Platform {

class FakePushNotificationChannel final : public IPushNotificationChannel
{
public:
    explicit FakePushNotificationChannel(QString uri) : _uri(std::move(uri)) {}
    QString Uri() const override { return _uri; }
    // Delivers a notification as the platform would; returns whether a handler cancelled it.
    bool Deliver(PushNotificationType type, const QString& content)
    {
        PushNotificationReceivedEventArgs args{type, content, false};
        emit PushNotificationReceived(&args);
        return args.Cancel;
    }

private:
    QString _uri;
};

// Hands out channels whose addresses follow Uris (the last one repeats); Fail makes a request fail.
class FakePushNotificationChannelManager final : public IPushNotificationChannelManager
{
public:
    QCoro::Task<std::shared_ptr<IPushNotificationChannel>> CreatePushNotificationChannelForApplicationAsync() override
    {
        ++Requests;
        if (Fail)
            throw std::runtime_error("no channel");
        const QString uri = Uris.isEmpty() ? QString() : Uris.value(std::min<qsizetype>(Requests - 1, Uris.size() - 1));
        auto channel = std::make_shared<FakePushNotificationChannel>(uri);
        Channels.append(channel);
        co_return channel;
    }

    QStringList Uris;
    bool Fail = false;
    int Requests = 0;
    QList<std::shared_ptr<FakePushNotificationChannel>> Channels;
};

} // namespace Qorvalynx::Platform
