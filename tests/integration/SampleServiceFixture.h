// Starts the sample service in-process on a free loopback port with a clock the test sets, and fetches
// from it with a plain QNetworkAccessManager, reading replies with the client's record readers.
#pragma once

#include "SampleServer.h"

#include "api/json/JsonParser.h"
#include "api/json/JsonValue.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <gtest/gtest.h>

namespace Qorvalynx::Tests {

struct HttpResult
{
    int Status = 0;
    QByteArray Body;
    QByteArray Date;
    QByteArray ContentType;
};

// Waits for a reply on the event loop (loopback replies come back at once; the guard only stops a hang).
inline HttpResult Await(QNetworkReply* reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(20000);
    if (!reply->isFinished())
        loop.exec();
    HttpResult result;
    result.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.Body = reply->readAll();
    result.Date = reply->rawHeader("Date");
    result.ContentType = reply->rawHeader("Content-Type");
    reply->deleteLater();
    return result;
}

template <class R>
std::shared_ptr<R> ReadRecord(const QByteArray& body)
{
    auto doc = API::JsonDocument::Parse(body);
    return doc ? R::Parse(doc->Reader()) : nullptr;
}

template <class R>
std::optional<QList<std::shared_ptr<R>>> ReadList(const QByteArray& body)
{
    auto doc = API::JsonDocument::Parse(body);
    if (!doc)
        return std::nullopt;
    using Item = std::shared_ptr<R>;
    return API::JsonParser::ParseArray<Item>(doc->Reader(), static_cast<Item (*)(API::JsonReader)>(&R::Parse));
}

class SampleServiceTest : public ::testing::Test
{
protected:
    // 2026-03-14 15:00:00 UTC: a fixed moment, so every run sees the same matches.
    static constexpr qint64 StartTime = 1773500400;

    void SetUp() override
    {
        _nam.setProxy(QNetworkProxy::NoProxy); // loopback only, whatever the environment says
        _server = std::make_unique<SampleService::SampleServer>();
        _server->SetClock([this] { return _now; });
        _port = _server->Listen(0);
        ASSERT_NE(_port, 0);
    }

    void SetNow(qint64 now) { _now = now; }
    qint64 Now() const { return _now; }
    SampleService::SampleServer& Server() { return *_server; }

    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_port).arg(path));
    }
    QUrl Api(const QString& path) const { return Url(QStringLiteral("/mobile/v4") + path); }

    HttpResult Get(const QString& path) { return Await(_nam.get(QNetworkRequest(Api(path)))); }
    HttpResult GetUrl(const QUrl& url) { return Await(_nam.get(QNetworkRequest(url))); }
    HttpResult Post(const QString& path, const QByteArray& body)
    {
        QNetworkRequest request(Api(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return Await(_nam.post(request, body));
    }

private:
    std::unique_ptr<SampleService::SampleServer> _server;
    QNetworkAccessManager _nam;
    quint16 _port = 0;
    qint64 _now = StartTime;
};

} // namespace Qorvalynx::Tests
