/*
 * Turns usage events and exception reports into compact JSON objects and hands each to one
 * delivery step. The constructor settles the route for the client's life: an accepted address
 * creates the network manager and every object is posted, while without one the objects go to a
 * bounded list in memory and, if a path was given, to a file with one object per line. A mutex
 * guards the list and the file, and posting is moved to the thread the client lives on.
 */
#include "platform/desktop/DesktopAnalyticsClient.h"

#include "foundation/helpers/PrivateFiles.h"
#include "foundation/http/BoundedNetworkAccessManager.h"
#include "foundation/http/TransportSecurity.h"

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

// The collector's answer is not read: a small cap keeps a misbehaving one from costing anything.
constexpr qint64 MaxAnswerSize = 64 * 1024;

} // namespace

// An address that is not accepted is replaced by an empty one, which leaves _network null; Deliver
// chooses its route by that pointer.
DesktopAnalyticsClient::DesktopAnalyticsClient(QUrl endpoint, QString recordFilePath)
    : _endpoint(Infrastructure::IsSecureTransportAddress(endpoint) ? std::move(endpoint) : QUrl())
    , _recordFilePath(std::move(recordFilePath))
{
    if (_endpoint.isValid())
        _network = new Infrastructure::BoundedNetworkAccessManager({MaxAnswerSize, std::chrono::seconds(15)}, this);
}

QString DesktopAnalyticsClient::DefaultRecordFilePath()
{
    return Helpers::PrivateFiles::ApplicationDataFolder() + QStringLiteral("/analytics-events.jsonl");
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
    // The list is copied under the lock, so the caller can walk it while other threads go on
    // recording.
    QMutexLocker lock(&_mutex);
    return _recorded;
}

void DesktopAnalyticsClient::Deliver(const QByteArray& json)
{
    if (_network) {
        // The JSON is captured by value because the call may run after Deliver has returned.
        auto post = [this, json] {
            QNetworkRequest request(_endpoint);
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            QNetworkReply* reply = _network->post(request, json);
            // Nobody waits for the answer, so the reply has to delete itself, whether the post
            // succeeded or failed.
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        };
        // A network manager may only be used on its own thread. A call from another thread is
        // queued to this object, and is dropped if the client is destroyed first.
        if (QThread::currentThread() == thread())
            post();
        else
            QMetaObject::invokeMethod(this, post, Qt::QueuedConnection);
        return;
    }
    // Held to the end of the method, so lines written by several threads cannot mix in the file.
    QMutexLocker lock(&_mutex);
    _recorded.append(json);
    // The oldest entries go first: the 501st event pushes out the first.
    while (_recorded.size() > MaxRecorded)
        _recorded.removeFirst();
    if (_recordFilePath.isEmpty())
        return;
    // The record is the user's own: an owner-only folder and file.
    if (!Helpers::PrivateFiles::PrepareOwnerOnlyFile(_recordFilePath))
        return;
    QFile file(_recordFilePath);
    // Start over once the file has grown too large: the record is a convenience, not an archive.
    const bool tooLarge = QFileInfo(_recordFilePath).size() > MaxFileSize;
    if (file.open(tooLarge ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append)))
        file.write(json + '\n');
}

} // namespace Qorvalynx::Platform
