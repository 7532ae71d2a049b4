#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace Qorvalynx::Platform {

// A small HTTP/1.1 endpoint on 127.0.0.1 (a port the system picks): reads one request per
// connection (request line, headers, a body of at most MaxBodySize bytes by Content-Length),
// hands it to the handler and writes its response. Only loopback connections exist; malformed or
// oversized requests get 400 or 413. A request must name this endpoint exactly in its Host header
// ("127.0.0.1:<port>"), so that a web page reaching it under another name (DNS rebinding) gets
// 421. At most MaxConnections connections are open at once (further ones are closed at once), and
// a connection that has not delivered its request within the idle time-out is dropped. Lives on
// the thread that created it.
class LoopbackHttpListener : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype MaxHeaderSize = 16 * 1024;
    static constexpr qsizetype MaxBodySize = 64 * 1024;
    static constexpr int MaxConnections = 16;
    static constexpr int DefaultIdleTimeoutMs = 5000;

    struct Request
    {
        QByteArray Method;
        QUrl Target; // path and query as received
        QHash<QByteArray, QByteArray> Headers; // names in lower case
        QByteArray Body;
    };
    struct Response
    {
        int Status = 200;
        QByteArray ContentType = "text/plain; charset=utf-8";
        QByteArray Body;
    };
    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackHttpListener(Handler handler, QObject* parent = nullptr);
    ~LoopbackHttpListener() override;

    // False when no port could be had.
    bool Listen();
    void Close();
    // Stops listening and drops the handler: requests of connections still open, and those whose
    // data is already on its way, get 404 and never reach the handler's owner again.
    void Retire();
    quint16 Port() const;
    // Open connections now.
    int OpenConnections() const { return _openConnections; }
    void SetIdleTimeout(int milliseconds) { _idleTimeoutMs = milliseconds; }

private:
    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);

    Handler _handler;
    QTcpServer* _server;
    quint16 _port = 0;
    int _openConnections = 0;
    int _idleTimeoutMs = DefaultIdleTimeoutMs;
};

} // namespace Qorvalynx::Platform
