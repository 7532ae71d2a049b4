#include "platform/desktop/DesktopAnalyticsClient.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QThread>

namespace Qorvalynx::Platform {

namespace {

bool IsSafeAnalyticsAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QStringLiteral("https"))
        return true;
    const QHostAddress host(url.host());
    return url.scheme() == QStringLiteral("http") && (host.isLoopback() || url.host() == QStringLiteral("localhost"));
}

} // namespace

DesktopAnalyticsClient::DesktopAnalyticsClient(QUrl endpoint, QString recordFilePath)
    : _endpoint(IsSafeAnalyticsAddress(endpoint) ? std::move(endpoint) : QUrl())
    , _recordFilePath(std::move(recordFilePath))
{
    if (_endpoint.isValid())
        _network = new QNetworkAccessManager(this);
}

QString DesktopAnalyticsClient::DefaultRecordFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/analytics-events.jsonl");
}

void DesktopAnalyticsClient::SendEvent(const QString& category, const QString& action, const QString& label, qint64 value)
{
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("event")},
                  {QStringLiteral("category"), category},
                  {QStringLiteral("action"), action},
                  {QStringLiteral("label"), label},
                  {QStringLiteral("value"), value},
                  {QStringLiteral("time"), QDateTime::currentSecsSinceEpoch()}};
    Deliver(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void DesktopAnalyticsClient::SendException(const QString& description, bool isFatal)
{
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("exception")},
                  {QStringLiteral("description"), description},
                  {QStringLiteral("fatal"), isFatal},
                  {QStringLiteral("time"), QDateTime::currentSecsSinceEpoch()}};
    Deliver(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QList<QByteArray> DesktopAnalyticsClient::Recorded() const
{
    QMutexLocker lock(&_mutex);
    return _recorded;
}

void DesktopAnalyticsClient::Deliver(const QByteArray& json)
{
    if (_network) {
        auto post = [this, json] {
            QNetworkRequest request(_endpoint);
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            request.setTransferTimeout(15000);
            QNetworkReply* reply = _network->post(request, json);
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        };
        if (QThread::currentThread() == thread())
            post();
        else
            QMetaObject::invokeMethod(this, post, Qt::QueuedConnection);
        return;
    }
    QMutexLocker lock(&_mutex);
    _recorded.append(json);
    while (_recorded.size() > MaxRecorded)
        _recorded.removeFirst();
    if (_recordFilePath.isEmpty())
        return;
    QDir().mkpath(QFileInfo(_recordFilePath).absolutePath());
    QFile file(_recordFilePath);
    // Start over once the file has grown too large: the record is a convenience, not an archive.
    const bool tooLarge = QFileInfo(_recordFilePath).size() > MaxFileSize;
    if (file.open(tooLarge ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append)))
        file.write(json + '\n');
}

} // namespace Qorvalynx::Platform
