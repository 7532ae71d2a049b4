#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

#include <chrono>

class QNetworkReply;

namespace Qorvalynx::Infrastructure {

// What one reply may cost: a reply whose content grows beyond MaxReplySize bytes (or announces
// more) is aborted, and one that transfers nothing for TransferTimeout is aborted; either way it
// ends with an error and counts as failed.
struct ReplyLimits
{
    // Four times the largest reply of the sports-data service (a busy day's match list of a few
    // megabytes): a 20 MB answer is no reply of the service.
    static constexpr qint64 DefaultMaxReplySize = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds DefaultTransferTimeout{30000};

    qint64 MaxReplySize = DefaultMaxReplySize;
    std::chrono::milliseconds TransferTimeout = DefaultTransferTimeout;
};

// A network manager whose every request carries the reply limits (a request that names its own
// transfer time-out keeps it). Redirects follow Qt's default policy (never from https to http)
// unless the owner sets another one.
class BoundedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit BoundedNetworkAccessManager(ReplyLimits limits = {}, QObject* parent = nullptr);

    const ReplyLimits& Limits() const { return _limits; }

    // When set, a plain http address of a host that is not loopback is requested over https.
    void SetUpgradeToTls(bool upgrade) { _upgradeToTls = upgrade; }

    // Aborts the reply once its content passes maxSize bytes; ExceededSizeCap tells afterwards.
    static void CapReplySize(QNetworkReply* reply, qint64 maxSize);
    static bool ExceededSizeCap(const QNetworkReply* reply);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    ReplyLimits _limits;
    bool _upgradeToTls = false;
};

// The network managers of the QML engine (pictures the views load, from the service or from feeds):
// bounded like every other reply of the application, and over TLS unless the host is loopback.
class BoundedNetworkAccessManagerFactory final : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr qint64 MaxPictureSize = 8 * 1024 * 1024;

    explicit BoundedNetworkAccessManagerFactory(ReplyLimits limits = {MaxPictureSize, ReplyLimits::DefaultTransferTimeout})
        : _limits(limits) {}

    QNetworkAccessManager* create(QObject* parent) override;

private:
    ReplyLimits _limits;
};

} // namespace Qorvalynx::Infrastructure
