/*
 * Forwards each configuration read to the static SharedConfig functions, so the object holds no
 * state of its own. Instance creates one shared object on first use, with thread-safe static
 * initialisation, and returns it from then on.
 */
#include "api/newsfeed/SharedConfigSource.h"

#include "api/client/SharedConfig.h"

namespace Qorvalynx::API {

QUrl SharedConfigSource::RSSFeedUrl() const { return SharedConfig::RSSFeedUrl(); }
int64_t SharedConfigSource::RSSFeedLastPublished() const { return SharedConfig::RSSFeedLastPublished(); }
QUrl SharedConfigSource::NewsRSSFeedUrl() const { return SharedConfig::NewsRSSFeedUrl(); }
QString SharedConfigSource::ChatSocket() const { return SharedConfig::ChatSocket(); }

std::shared_ptr<const ISharedConfigSource> SharedConfigSource::Instance()
{
    static const auto instance = std::make_shared<SharedConfigSource>();
    return instance;
}

} // namespace Qorvalynx::API
