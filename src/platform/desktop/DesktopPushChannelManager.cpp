/*
 * Receives push notifications over a loopback HTTP listener and raises them as a signal of the
 * channel. The manager makes the channel on first demand and keeps it, so later callers get the
 * same address. Each request runs through Handle, which checks path, method and kind in that order
 * before it emits.
 */
#include "platform/desktop/DesktopPushChannelManager.h"

#include "platform/desktop/LoopbackHttpListener.h"

#include <QRandomGenerator>

#include <stdexcept>

namespace Qorvalynx::Platform {

namespace {

class LoopbackPushChannel final : public IPushNotificationChannel
{
public:
    LoopbackPushChannel()
    {
        // Four 32-bit words make 128 random bits, written as 32 hex digits after "/push/".
        quint32 words[4];
        QRandomGenerator::system()->fillRange(words);
        _path = QStringLiteral("/push/") + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
        _listener = new LoopbackHttpListener([this](const LoopbackHttpListener::Request& r) { return Handle(r); }, this);
        // Throwing here leaves the manager's _channel null, so the next request for a channel
        // tries again with a new path.
        if (!_listener->Listen())
            throw std::runtime_error("The push endpoint could not listen on the loopback interface.");
    }

    QString Uri() const override
    {
        return QStringLiteral("http://127.0.0.1:") + QString::number(_listener->Port()) + _path;
    }

private:
    LoopbackHttpListener::Response Handle(const LoopbackHttpListener::Request& request)
    {
        using Response = LoopbackHttpListener::Response;
        if (request.Target.path() != _path)
            return Response{404, "text/plain; charset=utf-8", {}};
        if (request.Method != "POST")
            return Response{405, "text/plain; charset=utf-8", {}};
        // Lower case makes "Toast" and "toast" equal; a missing header matches no kind and ends in
        // 400.
        const QByteArray kind = request.Headers.value("x-notification-type").toLower();
        PushNotificationReceivedEventArgs args;
        if (kind == "toast")
            args.NotificationType = PushNotificationType::Toast;
        else if (kind == "tile")
            args.NotificationType = PushNotificationType::Tile;
        else if (kind == "badge")
            args.NotificationType = PushNotificationType::Badge;
        else if (kind == "raw")
            args.NotificationType = PushNotificationType::Raw;
        else
            return Response{400, "text/plain; charset=utf-8", "unknown notification type"};
        args.Content = QString::fromUtf8(request.Body);
        // args lives in this stack frame, so a receiver may use the pointer only during the emit
        // and must copy what it keeps.
        emit PushNotificationReceived(&args);
        return Response{200, "text/plain; charset=utf-8", {}};
    }

    QString _path;
    LoopbackHttpListener* _listener = nullptr;
};

} // namespace

QCoro::Task<std::shared_ptr<IPushNotificationChannel>> DesktopPushChannelManager::CreatePushNotificationChannelForApplicationAsync()
{
    std::shared_ptr<IPushNotificationChannel> channel;
    {
        // The lock spans test and creation, so two callers at once cannot make two channels.
        QMutexLocker lock(&_mutex);
        if (!_channel)
            _channel = std::make_shared<LoopbackPushChannel>();
        channel = _channel;
    }
    // A copy: co_return of a member would move it out.
    co_return channel;
}

} // namespace Qorvalynx::Platform
