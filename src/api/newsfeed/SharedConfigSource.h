#pragma once

#include "api/newsfeed/ISharedConfigSource.h"

#include <memory>

namespace Qorvalynx::API {

// The configuration as the application information stored it in the local settings.
class SharedConfigSource final : public ISharedConfigSource
{
public:
    QUrl RSSFeedUrl() const override;
    int64_t RSSFeedLastPublished() const override;
    QUrl NewsRSSFeedUrl() const override;
    QString ChatSocket() const override;

    static std::shared_ptr<const ISharedConfigSource> Instance();
};

} // namespace Qorvalynx::API
