/*
 * Keeps the pushed configuration in a settings container, with no copy held in memory. Each
 * accessor fetches the container through AppData, so a new value is seen by the next read.
 * Addresses go through LoadUrl and StoreUrl, which turn them into text and back.
 */
#include "api/client/SharedConfig.h"

#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"

using Qorvalynx::Settings::ApplicationDataContainerExtensions;

namespace Qorvalynx::API {

namespace {
QString Key(const char* key) { return QString::fromLatin1(key); }

QUrl LoadUrl(const char* key)
{
    // The null default marks a missing key, which an empty stored text does not.
    const QString text = ApplicationDataContainerExtensions::LoadFromContainer<QString>(*SharedConfig::AppData(), Key(key), QString());
    return text.isNull() ? QUrl() : QUrl(text);
}

void StoreUrl(const char* key, const QUrl& url)
{
    // No address is kept as an absent key, so LoadUrl then returns an empty QUrl.
    if (url.isEmpty())
        SharedConfig::AppData()->Remove(Key(key));
    else
        ApplicationDataContainerExtensions::StoreToContainer<QString>(*SharedConfig::AppData(), Key(key), url.toString(QUrl::FullyEncoded));
}
} // namespace

std::shared_ptr<Settings::IApplicationDataContainer> SharedConfig::AppData()
{
    return Settings::ApplicationData::LocalSettings()->CreateContainer(Key(ContainerName));
}

QUrl SharedConfig::RSSFeedUrl() { return LoadUrl(RssFeedUrlKey); }
void SharedConfig::SetRSSFeedUrl(const QUrl& url) { StoreUrl(RssFeedUrlKey, url); }
QUrl SharedConfig::NewsRSSFeedUrl() { return LoadUrl(NewsRssFeedUrlKey); }
void SharedConfig::SetNewsRSSFeedUrl(const QUrl& url) { StoreUrl(NewsRssFeedUrlKey, url); }

qint64 SharedConfig::RSSFeedLastPublished()
{
    return ApplicationDataContainerExtensions::LoadFromContainer<qint64>(*AppData(), Key(RssFeedLastPublishedKey), 0);
}

void SharedConfig::SetRSSFeedLastPublished(qint64 value)
{
    ApplicationDataContainerExtensions::StoreToContainer<qint64>(*AppData(), Key(RssFeedLastPublishedKey), value);
}

std::optional<QStringList> SharedConfig::NewsRSSFeedExcludeTags()
{
    const QString text = ApplicationDataContainerExtensions::LoadFromContainer<QString>(*AppData(), Key(NewsRssExculdeTagsKey), QString());
    if (text.isNull())
        return std::nullopt;
    // "a,b" gives two tags. A stored empty text is not null and gives a list holding one empty
    // tag; a tag that itself contains a comma comes back as two.
    return text.split(u',');
}

void SharedConfig::SetNewsRSSFeedExcludeTags(const std::optional<QStringList>& tags)
{
    const QString text = tags ? tags->join(u',') : QStringLiteral("");
    // A null text is replaced by an empty one, so that the key reads back as present.
    ApplicationDataContainerExtensions::StoreToContainer<QString>(*AppData(), Key(NewsRssExculdeTagsKey), text.isNull() ? QStringLiteral("") : text);
}

QString SharedConfig::ChatSocket()
{
    return ApplicationDataContainerExtensions::LoadFromContainer<QString>(*AppData(), Key(ChatSocketKey), QString());
}

void SharedConfig::SetChatSocket(const QString& socket)
{
    // Only a null text removes the key; an empty one is stored as it is, unlike an empty address
    // in StoreUrl.
    if (socket.isNull())
        AppData()->Remove(Key(ChatSocketKey));
    else
        ApplicationDataContainerExtensions::StoreToContainer<QString>(*AppData(), Key(ChatSocketKey), socket);
}

} // namespace Qorvalynx::API
