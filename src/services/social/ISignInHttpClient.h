#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace Qorvalynx::Services {

// The plain HTTP requests of the sign-in flows: the reply body as text whatever the status
// (gzip undone). A request that gets no reply fails.
class ISignInHttpClient
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    virtual ~ISignInHttpClient() = default;

    virtual QCoro::Task<QString> GetAsync(QUrl address, Headers headers) = 0;
    virtual QCoro::Task<QString> PostFormAsync(QUrl address, QByteArray formBody, Headers headers) = 0;
};

// Over QNetworkAccessManager, on the thread that calls it (the UI thread).
class NetworkSignInHttpClient final : public ISignInHttpClient
{
public:
    QCoro::Task<QString> GetAsync(QUrl address, Headers headers) override;
    QCoro::Task<QString> PostFormAsync(QUrl address, QByteArray formBody, Headers headers) override;
};

} // namespace Qorvalynx::Services
