#pragma once

#include <QString>
#include <QUrl>
#include <cstdint>

namespace Qorvalynx::API {

// Read side of the configuration the service pushes with its application information
// (the "SharedAPIConfig" settings sub-container). The news readers and the chat client
// read through it, so that tests can hand them a fixed configuration.
class ISharedConfigSource
{
public:
    virtual ~ISharedConfigSource() = default;

    // Address of the application news feed; an empty URL when none is stored.
    virtual QUrl RSSFeedUrl() const = 0;
    // Time of the latest application news, seconds since the Unix epoch; 0 when unknown.
    virtual int64_t RSSFeedLastPublished() const = 0;
    // Address of the editorial news feed; an empty URL when none is stored.
    virtual QUrl NewsRSSFeedUrl() const = 0;
    // Address of the chat socket; a null string when none is stored.
    virtual QString ChatSocket() const = 0;
};

// A fixed configuration (tests, and callers that already hold the values).
class StaticSharedConfigSource final : public ISharedConfigSource
{
public:
    QUrl RssFeedUrl;
    int64_t RssFeedLastPublished = 0;
    QUrl NewsRssFeedUrl;
    QString ChatSocketAddress;

    QUrl RSSFeedUrl() const override { return RssFeedUrl; }
    int64_t RSSFeedLastPublished() const override { return RssFeedLastPublished; }
    QUrl NewsRSSFeedUrl() const override { return NewsRssFeedUrl; }
    QString ChatSocket() const override { return ChatSocketAddress; }
};

} // namespace Qorvalynx::API
