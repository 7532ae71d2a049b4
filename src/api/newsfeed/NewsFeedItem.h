#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace Qorvalynx::API::NewsFeed {

// One item of the application news feed.
struct NewsFeedItem
{
    QString Id;
    QString Title;
    // The item's first link; empty when it has none.
    QUrl Link;
    // Picture found in the summary; empty when there is none.
    QUrl ThumbnailUri;
    // Publication date in UTC.
    QDateTime PublicationDate;
};

} // namespace Qorvalynx::API::NewsFeed
