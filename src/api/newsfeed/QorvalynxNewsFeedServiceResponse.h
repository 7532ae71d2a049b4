#pragma once

#include "api/newsfeed/QorvalynxNewsFeedItem.h"

#include <QList>
#include <QString>
#include <limits>

namespace Qorvalynx::API::QorvalynxNewsFeed {

// One page of the editorial feed, in the shape the incremental list asks for: the page's
// items and the total the source claims. The feed does not know its total, so a page with
// items claims the largest count; an empty or failed page claims 0, which tells the list
// that the feed is exhausted.
struct QorvalynxNewsFeedServiceResponse
{
    static constexpr int32_t UnknownCount = std::numeric_limits<int32_t>::max();

    QList<QorvalynxNewsFeedItem> Items;
    int32_t VirtualCount = UnknownCount;
    // Why the page could not be fetched or read; null when it was.
    QString Error;

    const QList<QorvalynxNewsFeedItem>& GetItems() const { return Items; }
    int32_t GetVirtualCount() const { return VirtualCount; }
};

} // namespace Qorvalynx::API::QorvalynxNewsFeed
