#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace Qorvalynx::Services {

// Requests the push channel, registers the device again when its address changes, and handles
// the notifications pushed while the application runs.
class IPushService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString ChannelUri() const = 0;
    // The new address when it changed (stored and registered), none when it stayed the same
    // over every request. A failed channel request fails the task.
    virtual QCoro::Task<std::optional<QString>> UpdateChannelUri() = 0;

signals:
    // Raised after a new address was stored and registered.
    void ChannelUriUpdated(QObject* sender);
};

} // namespace Qorvalynx::Services
