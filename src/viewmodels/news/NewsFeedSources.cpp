/*
 * Chooses the configuration and the downloader for the news readers, asking the container at each
 * call, so a later registration takes effect at the next load.
 */
#include "viewmodels/news/NewsFeedSources.h"

#include "api/newsfeed/NetworkFeedDownloader.h"
#include "api/newsfeed/SharedConfigSource.h"
#include "foundation/infrastructure/IoC.h"

namespace Qorvalynx::ViewModels::Other::News {

using Infrastructure::IoC;

std::shared_ptr<const API::ISharedConfigSource> NewsFeedSources::Config()
{
    if (IoC::IsRegistered<API::ISharedConfigSource>())
        return IoC::Resolve<API::ISharedConfigSource>();
    return API::SharedConfigSource::Instance();
}

std::shared_ptr<API::NewsFeed::IFeedDownloader> NewsFeedSources::Downloader()
{
    if (IoC::IsRegistered<API::NewsFeed::IFeedDownloader>())
        return IoC::Resolve<API::NewsFeed::IFeedDownloader>();
    // Each call makes a new downloader, while the configuration fallback is one shared instance.
    return std::make_shared<API::NewsFeed::NetworkFeedDownloader>();
}

} // namespace Qorvalynx::ViewModels::Other::News
