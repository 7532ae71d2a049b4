#pragma once

#include "foundation/settings/IApplicationDataContainer.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace Qorvalynx::API {

// The configuration the service pushes with its application information, kept in the sub-container
// "SharedAPIConfig" of the local settings. Every read and write goes to the container.
class SharedConfig
{
public:
    SharedConfig() = delete;

    static constexpr auto ContainerName = "SharedAPIConfig";
    static constexpr auto RssFeedUrlKey = "RssFeedUrl";
    static constexpr auto RssFeedLastPublishedKey = "RssFeedLastPublished";
    static constexpr auto NewsRssFeedUrlKey = "NewsRssFeedUrl";
    static constexpr auto NewsRssExculdeTagsKey = "NewsRssExcludeTagsUrl";
    static constexpr auto ChatSocketKey = "ChatSocket";

    // An empty QUrl stands for no address.
    static QUrl RSSFeedUrl();
    static void SetRSSFeedUrl(const QUrl& url);
    static qint64 RSSFeedLastPublished();
    static void SetRSSFeedLastPublished(qint64 value);
    static QUrl NewsRSSFeedUrl();
    static void SetNewsRSSFeedUrl(const QUrl& url);
    // Stored joined with ","; none when missing.
    static std::optional<QStringList> NewsRSSFeedExcludeTags();
    static void SetNewsRSSFeedExcludeTags(const std::optional<QStringList>& tags);
    static QString ChatSocket();
    static void SetChatSocket(const QString& socket);

    // The sub-container (created on first use) in the installed local settings.
    static std::shared_ptr<Settings::IApplicationDataContainer> AppData();
};

} // namespace Qorvalynx::API
