#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace Qorvalynx::Platform {

class SingleInstance;

// The standard application interface of the running program on the session bus: Activate raises
// it, Open hands it launch arguments (one per entry, as a start with that argument would).
class SingleInstanceBusInterface final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit SingleInstanceBusInterface(SingleInstance* owner);

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

private:
    SingleInstance* _owner;
};

// One running program per user session. The first start claims the application id as its service
// on the session bus and answers the standard application interface (org.freedesktop.Application:
// Activate, Open) at the id's object path; a later start hands its launch arguments to it (Open with
// the arguments, Activate without) and ends. Where there is no session bus, a local socket in the
// user's runtime folder (readable by the user only) does the same. A start that can neither claim
// nor hand over runs on its own.
class SingleInstance final : public QObject
{
    Q_OBJECT
public:
    enum class Role
    {
        // Not started yet.
        None,
        // This process holds the application; later starts come to the activation handler.
        Primary,
        // The running program took the launch arguments: this process ends now.
        HandedOver,
        // Neither: this process runs on its own.
        Standalone,
    };

    using ActivationHandler = std::function<void(const QString& launchArguments)>;

    // Longer launch arguments are refused (a launch argument is a short query).
    static constexpr qsizetype MaximumArgumentLength = 8192;

    // The session bus and the runtime folder of the user.
    explicit SingleInstance(QString applicationId, QObject* parent = nullptr);
    // A given bus (not connected: the socket is used) and the folder of the socket.
    SingleInstance(QString applicationId, QDBusConnection bus, QString socketFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the application or hands the launch arguments over. Blocks for at most
    // HandOverTimeoutMs while a running program answers.
    Role Start(const QString& launchArguments);
    Role CurrentRole() const { return _role; }
    // Whether the claim (or the hand-over) went over the session bus.
    bool UsesBus() const { return _usesBus; }
    // The socket's path where the socket is used.
    QString SocketPath() const;

    // Launches of later starts, on this object's thread. Those that came before a handler was set
    // are delivered to it when it is set.
    void SetActivationHandler(ActivationHandler handler);

    int HandOverTimeoutMs = 5000;

signals:
    // A later start arrived (also before a handler is set).
    void Activated(const QString& launchArguments);

private:
    friend class SingleInstanceBusInterface;

    Role StartOnBus(const QString& launchArguments);
    Role StartOnSocket(const QString& launchArguments);
    bool ListenOnSocket();
    bool HandOverOnSocket(const QString& launchArguments);
    void OnSocketConnection();
    void Deliver(const QString& launchArguments);

    QString _applicationId;
    QDBusConnection _bus;
    QString _socketFolder;
    Role _role = Role::None;
    bool _usesBus = false;
    bool _objectRegistered = false;
    QPointer<QObject> _busInterface;
    QPointer<QLocalServer> _server;
    std::unique_ptr<QLockFile> _lock;
    ActivationHandler _handler;
    QStringList _pending;
};

} // namespace Qorvalynx::Platform
