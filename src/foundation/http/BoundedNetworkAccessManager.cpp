/*
 * Puts a size cap and a transfer time-out on requests made through a QNetworkAccessManager. Qt's
 * get, post and put calls arrive in createRequest, which adjusts a copy of the request, lets the
 * base class start it and then hooks the size checks onto the reply. The outcome is stored as a
 * property on the reply itself, so ExceededSizeCap needs no shared state.
 */
#include "foundation/http/BoundedNetworkAccessManager.h"

#include "foundation/http/TransportSecurity.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace Qorvalynx::Infrastructure {

namespace {

constexpr const char* OversizeProperty = "qorvExceededSizeCap";

} // namespace

BoundedNetworkAccessManager::BoundedNetworkAccessManager(ReplyLimits limits, QObject* parent)
    : QNetworkAccessManager(parent)
    , _limits(limits)
{
    setTransferTimeout(static_cast<int>(_limits.TransferTimeout.count()));
}

void BoundedNetworkAccessManager::CapReplySize(QNetworkReply* reply, qint64 maxSize)
{
    // A limit of zero or less attaches no checks and leaves the reply uncapped.
    if (!reply || maxSize <= 0)
        return;
    auto exceed = [reply] {
        if (reply->property(OversizeProperty).toBool())
            return;
        // Marked before aborting, because abort() emits signals synchronously: a finished handler
        // already sees the mark, and a nested call returns early.
        reply->setProperty(OversizeProperty, true);
        reply->abort();
    };
    // The announced length is known with the headers; the content counts as it arrives.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxSize, exceed] {
        bool ok = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && announced > maxSize)
            exceed();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [maxSize, exceed](qint64 received, qint64 total) {
        // An unknown total arrives as -1 and never trips the check; exactly maxSize bytes still
        // pass.
        if (received > maxSize || total > maxSize)
            exceed();
    });
}

bool BoundedNetworkAccessManager::ExceededSizeCap(const QNetworkReply* reply)
{
    return reply && reply->property(OversizeProperty).toBool();
}

QNetworkReply* BoundedNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    QNetworkRequest bounded(request);
    if (_upgradeToTls)
        bounded.setUrl(WithSecureScheme(bounded.url()));
    // Zero is Qt's value for no time-out, so a request cannot opt out by setting it.
    if (bounded.transferTimeout() == 0)
        bounded.setTransferTimeout(static_cast<int>(_limits.TransferTimeout.count()));
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, bounded, outgoingData);
    CapReplySize(reply, _limits.MaxReplySize);
    return reply;
}

QNetworkAccessManager* BoundedNetworkAccessManagerFactory::create(QObject* parent)
{
    auto* manager = new BoundedNetworkAccessManager(_limits, parent);
    manager->SetUpgradeToTls(true);
    return manager;
}

} // namespace Qorvalynx::Infrastructure
