#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace Qorvalynx::API::QorvalynxNewsFeed {

// One item of the editorial news feed.
struct QorvalynxNewsFeedItem
{
    QString Id;
    QString Title;
    QUrl Link;
    // Full-size picture found in the summary; empty when there is none.
    QUrl ThumbnailUri;
    QDateTime PublicationDate;
    // Heading built from the item's categories; never null.
    QString Category = QStringLiteral("");
};

} // namespace Qorvalynx::API::QorvalynxNewsFeed
