#pragma once

#include "api/newsfeed/IFeedDownloader.h"
#include "api/newsfeed/ISharedConfigSource.h"

#include <memory>

namespace Qorvalynx::ViewModels::Other::News {

// Where the news readers get the feed addresses and the documents: the container's registrations
// when there are any (tests register fixed ones), else the stored configuration and the network.
class NewsFeedSources
{
public:
    NewsFeedSources() = delete;

    static std::shared_ptr<const API::ISharedConfigSource> Config();
    static std::shared_ptr<API::NewsFeed::IFeedDownloader> Downloader();
};

} // namespace Qorvalynx::ViewModels::Other::News
