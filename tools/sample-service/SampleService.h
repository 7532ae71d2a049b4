// The local sample service: answers the client's requests under "/mobile/v4/" on 127.0.0.1 with the
// synthetic data of SampleData, written with the client's own record key tables.
#pragma once

#include "SampleData.h"

#include <QHash>
#include <QHttpServer>
#include <QObject>

#include <array>
#include <memory>

namespace Qorvalynx::SampleService {

struct SampleReply
{
    int Status = 200;
    QByteArray Body;
    QByteArray ContentType = "application/json; charset=utf-8";
};

class SampleService : public QObject
{
    Q_OBJECT
public:
    static constexpr auto TestAccountEmail = "test@qorvalynx.example";
    static constexpr auto TestAccountPassword = "sample-password";

    explicit SampleService(QObject* parent = nullptr, std::shared_ptr<SampleData> data = std::make_shared<SampleData>());
    ~SampleService() override;

    // Listens on 127.0.0.1; port 0 takes a free one. The port chosen, or 0 when listening failed.
    quint16 Listen(quint16 port);
    quint16 Port() const { return _port; }
    const SampleData& Data() const { return *_data; }

    // The reply to one request (also used without a socket by tests and the benchmark).
    SampleReply Handle(const QByteArray& method, const QString& path, const QByteArray& body);

private:
    SampleReply Get(const QStringList& segments);
    SampleReply Post(const QStringList& segments, const QByteArray& body);
    QByteArray AppInfo() const;

    std::shared_ptr<SampleData> _data;
    std::unique_ptr<QHttpServer> _server;
    quint16 _port = 0;
    QHash<int, std::array<int, 3>> _votes;
};

} // namespace Qorvalynx::SampleService
