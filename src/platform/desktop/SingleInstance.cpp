#include "platform/desktop/SingleInstance.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "platform/desktop/ApplicationIdentity.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Platform {

namespace {

const QString ApplicationInterface = u"org.freedesktop.Application"_s;

// On the socket: the argument's UTF-8 length as 4 bytes (big endian), then the bytes; the running
// program answers one byte once it has taken them.
constexpr char Accepted = '\x01';
constexpr int SocketIdleTimeoutMs = 5000;

bool IsAcceptable(const QString& launchArguments) { return launchArguments.size() <= SingleInstance::MaximumArgumentLength; }

} // namespace

SingleInstanceBusInterface::SingleInstanceBusInterface(SingleInstance* owner) : QObject(owner), _owner(owner) {}

void SingleInstanceBusInterface::Activate(const QVariantMap&)
try {
    _owner->Deliver(QString());
}
QORV_QML_CATCH()

void SingleInstanceBusInterface::Open(const QStringList& uris, const QVariantMap&)
try {
    if (uris.isEmpty()) {
        _owner->Deliver(QString());
        return;
    }
    for (const QString& uri : uris)
        if (IsAcceptable(uri))
            _owner->Deliver(uri);
}
QORV_QML_CATCH()

void SingleInstanceBusInterface::ActivateAction(const QString&, const QVariantList&, const QVariantMap&)
try {
    // The program has no desktop actions; being asked for one still brings it forward.
    _owner->Deliver(QString());
}
QORV_QML_CATCH()

SingleInstance::SingleInstance(QString applicationId, QObject* parent)
    : SingleInstance(std::move(applicationId), QDBusConnection::sessionBus(),
                     QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), parent)
{
}

SingleInstance::SingleInstance(QString applicationId, QDBusConnection bus, QString socketFolder, QObject* parent)
    : QObject(parent), _applicationId(std::move(applicationId)), _bus(std::move(bus)), _socketFolder(std::move(socketFolder))
{
}

SingleInstance::~SingleInstance()
{
    if (_role == Role::Primary && _usesBus) {
        _bus.interface()->unregisterService(_applicationId);
        _bus.unregisterObject(ApplicationIdentity::ObjectPath(_applicationId));
    }
    if (_server)
        _server->close();
    // The lock goes after the socket, so that a later start finds neither.
    _lock.reset();
}

QString SingleInstance::SocketPath() const
{
    return QDir(_socketFolder).filePath(_applicationId + u".socket"_s);
}

SingleInstance::Role SingleInstance::Start(const QString& launchArguments)
{
    if (_role != Role::None)
        return _role;
    _role = _bus.isConnected() ? StartOnBus(launchArguments) : StartOnSocket(launchArguments);
    return _role;
}

SingleInstance::Role SingleInstance::StartOnBus(const QString& launchArguments)
{
    _usesBus = true;
    const QString path = ApplicationIdentity::ObjectPath(_applicationId);
    // The interface is there before the name, so that whoever sees the name can call it.
    auto* busInterface = new SingleInstanceBusInterface(this);
    _busInterface = busInterface;
    _objectRegistered = _bus.registerObject(path, ApplicationInterface, busInterface, QDBusConnection::ExportAllSlots);
    if (_objectRegistered) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claim = _bus.interface()->registerService(
            _applicationId, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (claim.isValid() && claim.value() == QDBusConnectionInterface::ServiceRegistered)
            return Role::Primary;
        _bus.unregisterObject(path);
        _objectRegistered = false;
    }
    delete busInterface;

    // Another program holds the id: hand the arguments over and end.
    const bool withArguments = !launchArguments.trimmed().isEmpty();
    QDBusMessage call = QDBusMessage::createMethodCall(_applicationId, path, ApplicationInterface,
                                                       withArguments ? u"Open"_s : u"Activate"_s);
    if (withArguments)
        call << QStringList{launchArguments} << QVariantMap();
    else
        call << QVariantMap();
    const QDBusMessage reply = _bus.call(call, QDBus::Block, HandOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage ? Role::HandedOver : Role::Standalone;
}

SingleInstance::Role SingleInstance::StartOnSocket(const QString& launchArguments)
{
    if (_socketFolder.isEmpty() || !QDir().mkpath(_socketFolder))
        return Role::Standalone;
    // The lock says who holds the application: listening alone cannot, since a new socket replaces
    // the file of a running one. A lock whose program has ended is taken over; a running program's
    // lock never ages.
    auto lock = std::make_unique<QLockFile>(QDir(_socketFolder).filePath(_applicationId + u".lock"_s));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // A socket left behind by a program that ended without closing it goes.
        QLocalServer::removeServer(SocketPath());
        if (!ListenOnSocket())
            return Role::Standalone;
        _lock = std::move(lock);
        return Role::Primary;
    }
    return HandOverOnSocket(launchArguments) ? Role::HandedOver : Role::Standalone;
}

bool SingleInstance::ListenOnSocket()
{
    auto* server = new QLocalServer(this);
    // Only this user may connect.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(SocketPath())) {
        delete server;
        return false;
    }
    _server = server;
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::OnSocketConnection);
    return true;
}

bool SingleInstance::HandOverOnSocket(const QString& launchArguments)
{
    // The running program may still be on its way to listening.
    QLocalSocket socket;
    QDeadlineTimer deadline(HandOverTimeoutMs);
    for (;;) {
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    const QByteArray text = launchArguments.toUtf8();
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(text.size()), frame.data());
    frame += text;
    socket.write(frame);
    if (!socket.waitForBytesWritten(HandOverTimeoutMs))
        return false;
    if (!socket.waitForReadyRead(HandOverTimeoutMs))
        return false;
    return socket.read(1) == QByteArray(1, Accepted);
}

void SingleInstance::OnSocketConnection()
{
    while (QLocalSocket* socket = _server ? _server->nextPendingConnection() : nullptr) {
        socket->setParent(this);
        auto* buffer = new QByteArray;
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        idle->start(SocketIdleTimeoutMs);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            if (buffer->size() < 4)
                return;
            const quint32 length = qFromBigEndian<quint32>(buffer->constData());
            // The bytes of the longest acceptable text: at most three per UTF-16 unit.
            if (length > static_cast<quint32>(MaximumArgumentLength) * 3) {
                socket->abort();
                return;
            }
            if (static_cast<quint32>(buffer->size() - 4) < length)
                return;
            const QString launchArguments = QString::fromUtf8(buffer->constData() + 4, static_cast<qsizetype>(length));
            buffer->clear();
            socket->write(QByteArray(1, Accepted));
            socket->flush();
            socket->disconnectFromServer();
            if (IsAcceptable(launchArguments))
                Deliver(launchArguments);
        });
    }
}

void SingleInstance::SetActivationHandler(ActivationHandler handler)
{
    _handler = std::move(handler);
    if (!_handler)
        return;
    const QStringList pending = std::exchange(_pending, {});
    for (const QString& launchArguments : pending)
        _handler(launchArguments);
}

void SingleInstance::Deliver(const QString& launchArguments)
{
    emit Activated(launchArguments);
    if (_handler)
        _handler(launchArguments);
    else
        _pending.append(launchArguments);
}

} // namespace Qorvalynx::Platform
