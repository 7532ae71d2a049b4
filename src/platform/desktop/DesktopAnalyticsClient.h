#pragma once

#include "platform/IAnalyticsClient.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

namespace Qorvalynx::Platform {

// Posts each event as a small JSON object to the configured address (https, or http to a loopback
// host). With no address configured the events are recorded locally: kept in memory (the last
// MaxRecorded) and appended to a file of the application data folder, which is cut back when it
// grows beyond MaxFileSize. Send* may be called from any thread; the posting happens on the
// thread that created the client.
class DesktopAnalyticsClient final : public QObject, public IAnalyticsClient
{
    Q_OBJECT
public:
    static constexpr int MaxRecorded = 500;
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    // An invalid or unsafe address means "record locally". An empty file path records in memory only.
    DesktopAnalyticsClient(QUrl endpoint, QString recordFilePath);

    void SendEvent(const QString& category, const QString& action, const QString& label, qint64 value) override;
    void SendException(const QString& description, bool isFatal) override;

    QList<QByteArray> Recorded() const;
    bool IsPosting() const { return _endpoint.isValid(); }

    // The default record file in the application data folder.
    static QString DefaultRecordFilePath();

private:
    void Deliver(const QByteArray& json);

    QUrl _endpoint;
    QString _recordFilePath;
    QNetworkAccessManager* _network = nullptr;
    mutable QMutex _mutex;
    QList<QByteArray> _recorded;
};

} // namespace Qorvalynx::Platform
