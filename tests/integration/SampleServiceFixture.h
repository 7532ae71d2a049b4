// Starts the sample service in-process on a free loopback port with a clock the test sets, and fetches
// from it with a plain QNetworkAccessManager, reading replies with the client's record readers.
#pragma once

#include "SampleServer.h"

#include "api/json/JsonParser.h"
#include "api/json/JsonValue.h"
#include "api/client/Hosts.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeClock.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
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

// The sample service and what a data-service client stands on: settings in memory, a fake clock at
// the start time and the service's address as all three hosts.
class SampleServiceClientTest : public SampleServiceTest
{
protected:
    void SetUp() override
    {
        SampleServiceTest::SetUp();
        settings = Platform::LocalSettingsStore::CreateInMemory();
        Settings::ApplicationData::SetLocalSettings(settings);
        clock = std::make_shared<Platform::FakeClock>(QDateTime::fromSecsSinceEpoch(StartTime, Qt::UTC));
        const QString entry = API::Hosts::Entry(QStringLiteral("127.0.0.1:") + QString::number(Server().Port()));
        hosts = std::make_shared<API::Hosts>(settings, clock, QStringList { entry, entry, entry });
    }

    void TearDown() override
    {
        Settings::ApplicationData::SetLocalSettings(nullptr);
        SampleServiceTest::TearDown();
    }

    std::shared_ptr<Settings::IApplicationDataContainer> settings;
    std::shared_ptr<Platform::FakeClock> clock;
    std::shared_ptr<API::Hosts> hosts;
};

// Starts the sample service's program with the arguments and reads what it prints up to its first
// line, "listening 127.0.0.1:<port>"; the port, or 0 when it started without saying one. `printed`
// holds what it printed so far.
inline int StartSampleServiceProgram(QProcess& process, const QStringList& arguments, QByteArray& printed)
{
    process.start(QStringLiteral(QORV_SAMPLE_SERVICE_PATH), arguments);
    if (!process.waitForStarted(10000))
        return 0;
    while (!printed.contains('\n') && process.waitForReadyRead(10000))
        printed += process.readAllStandardOutput();
    static const QByteArray prefix = "listening 127.0.0.1:";
    if (!printed.startsWith(prefix))
        return 0;
    return printed.left(printed.indexOf('\n')).trimmed().mid(prefix.size()).toInt();
}

} // namespace Qorvalynx::Tests
