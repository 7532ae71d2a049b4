#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

namespace Qorvalynx::API::NewsFeed {

// One item of an RSS 2.0 or Atom 1.0 feed, as far as the news readers use it.
struct SyndicationItem
{
    QString Id;
    QString Title;
    // Every link of the item in feed order (RSS: the link element, then enclosures;
    // Atom: every link element). Only absolute http and https addresses are kept.
    QList<QUrl> Links;
    // The summary as markup text (RSS "description", Atom "summary", else "content").
    QString Summary;
    // Publication date in UTC; invalid when the item has none.
    QDateTime PublishedDate;
    // Category terms in feed order.
    QStringList Categories;
};

// Reads RSS 2.0 and Atom 1.0 documents with QXmlStreamReader. Documents that carry a
// DTD are refused, so no entity of any kind is expanded. Throws FeedException for a
// document that is not a well-formed feed.
class SyndicationFeed
{
public:
    static std::vector<SyndicationItem> Parse(const QByteArray& document);

    // Parses an RFC 822 / RFC 2822 date ("Mon, 02 Jan 2006 15:04:05 GMT") or an
    // RFC 3339 date ("2006-01-02T15:04:05Z") into UTC; invalid when it does not parse.
    static QDateTime ParseDate(const QString& text);

    // True for an absolute, well-formed http or https address.
    static bool IsWebAddress(const QUrl& url);
};

} // namespace Qorvalynx::API::NewsFeed
