/*
 * Accepts connections on a loopback port, collects each one's bytes until a whole request is
 * there, checks it, and sends back the handler's answer before closing. Per-connection state lives
 * in two properties of the socket: "buffer" holds the bytes so far, "answered" marks that its one
 * response is settled. The handler is called synchronously from the read signal, at most once for
 * a connection. Listen has to succeed before Port gives a usable number.
 */
#include "platform/desktop/LoopbackHttpListener.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace Qorvalynx::Platform {

namespace {

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 202: return "Accepted";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 421: return "Misdirected Request";
    default: return "Status";
    }
}

void WriteLoopbackResponse(QTcpSocket* socket, const LoopbackHttpListener::Response& response)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.Status) + ' ' + ReasonPhrase(response.Status) + "\r\n";
    out += "Content-Type: " + response.ContentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.Body.size()) + "\r\n";
    out += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
    out += response.Body;
    socket->write(out);
    // Closes only after the queued bytes have been written, so the response is not cut short.
    socket->disconnectFromHost();
}

} // namespace

LoopbackHttpListener::LoopbackHttpListener(Handler handler, QObject* parent)
    : QObject(parent)
    , _handler(std::move(handler))
    , _server(new QTcpServer(this))
{
    connect(_server, &QTcpServer::newConnection, this, &LoopbackHttpListener::OnNewConnection);
}

LoopbackHttpListener::~LoopbackHttpListener() = default;

bool LoopbackHttpListener::Listen()
{
    if (!_server->listen(QHostAddress::LocalHost, 0))
        return false;
    // Kept in a field because the Host check still needs the number after Close, while open
    // connections are served.
    _port = _server->serverPort();
    return true;
}

void LoopbackHttpListener::Close() { _server->close(); }

void LoopbackHttpListener::Retire()
{
    _server->close();
    _handler = nullptr;
}

quint16 LoopbackHttpListener::Port() const { return _port; }

void LoopbackHttpListener::OnNewConnection()
{
    while (QTcpSocket* socket = _server->nextPendingConnection()) {
        if (_openConnections >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++_openConnections;
        // Counted until the object is destroyed, not merely disconnected; refused sockets never
        // reach the increment above.
        connect(socket, &QObject::destroyed, this, [this] { --_openConnections; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // A connection that sends nothing (or never finishes its request) is dropped.
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [socket] {
            if (!socket->property("answered").toBool())
                socket->abort();
            socket->deleteLater();
        });
        // Arriving data does not restart the timer, so the limit covers the whole request, however
        // slowly it comes.
        idle->start(_idleTimeoutMs);
    }
}

void LoopbackHttpListener::OnReadyRead(QTcpSocket* socket)
{
    if (socket->property("answered").toBool())
        return;
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    auto fail = [socket](int status) {
        socket->setProperty("answered", true);
        WriteLoopbackResponse(socket, {status, "text/plain; charset=utf-8", {}});
    };
    if (headerEnd < 0) {
        if (buffer.size() > MaxHeaderSize)
            return fail(413);
        socket->setProperty("buffer", buffer);
        return;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return fail(400);
    Request request;
    request.Method = requestLine[0];
    request.Target = QUrl::fromEncoded(requestLine[1], QUrl::StrictMode);
    // Requiring a leading slash refuses targets that carry a scheme and host.
    if (!request.Target.isValid() || !requestLine[1].startsWith('/'))
        return fail(400);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return fail(400);
        // Lower-case names make the lookups below case-insensitive; a repeated header keeps its
        // last value.
        request.Headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // Only a request addressed to this endpoint by its own name is served.
    if (request.Headers.value("host") != "127.0.0.1:" + QByteArray::number(Port()))
        return fail(421);
    // Stays true without the header, which then means an empty body; text such as abc turns it
    // false and gives 400.
    bool ok = true;
    const qsizetype length = request.Headers.contains("content-length") ? request.Headers.value("content-length").toLongLong(&ok) : 0;
    if (!ok || length < 0)
        return fail(400);
    if (length > MaxBodySize)
        return fail(413);
    const QByteArray body = buffer.mid(headerEnd + 4);
    // With a length of 10 and 4 body bytes here, everything is kept and parsed again from the
    // start when more arrives; bytes past the length are dropped.
    if (body.size() < length) {
        socket->setProperty("buffer", buffer);
        return;
    }
    request.Body = body.left(length);
    // Set before the handler runs, so data arriving in an event loop inside it cannot call it
    // twice.
    socket->setProperty("answered", true);
    WriteLoopbackResponse(socket, _handler ? _handler(request) : Response{404, "text/plain; charset=utf-8", {}});
}

} // namespace Qorvalynx::Platform
