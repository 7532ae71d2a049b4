/*
 * Turns an RSS or Atom document into a list of SyndicationItem by pulling tokens from one
 * QXmlStreamReader. Parse recognises the root, tracks the depth and hands each item or entry to
 * its own reader function, which fills the fields through the text helpers. All of them share the
 * reader's position, so the code rests on one rule: a helper called on a start tag returns with
 * the matching end tag consumed. Malformed XML ends the loops early and is reported once, at the
 * end of Parse.
 */
#include "api/newsfeed/SyndicationFeed.h"

#include "api/newsfeed/FeedException.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::NewsFeed {

namespace {

const QString AtomNamespace = u"http://www.w3.org/2005/Atom"_s;

// Requiring an empty namespace keeps an extension element such as "media:title" from being taken
// for the item's own title.
bool IsRss(const QXmlStreamReader& reader, QStringView name)
{
    return reader.namespaceUri().isEmpty() && reader.name() == name;
}

bool IsAtom(const QXmlStreamReader& reader, QStringView name)
{
    return reader.namespaceUri() == AtomNamespace && reader.name() == name;
}

// Reads the next token and refuses what a feed has no business carrying.
QXmlStreamReader::TokenType Next(QXmlStreamReader& reader)
{
    const auto token = reader.readNext();
    // The token reads of this file all pass through here, so a document type declaration stops the
    // parse before any entity it declares could be used.
    if (token == QXmlStreamReader::DTD)
        throw FeedException(u"Feed documents with a document type declaration are not accepted"_s);
    return token;
}

// The text of the current element, child elements included (their text only).
QString ElementText(QXmlStreamReader& reader)
{
    QString text;
    // Counts the element whose start tag was just read. For an element with text "x" and a child
    // with text "y", depth runs 1, 2, 1, 0 and the result is "xy". An element without text gives a
    // null string.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        switch (Next(reader)) {
        case QXmlStreamReader::StartElement: ++depth; break;
        case QXmlStreamReader::EndElement: --depth; break;
        case QXmlStreamReader::Characters: text += reader.text(); break;
        default: break;
        }
    }
    return text;
}

// The markup inside the current element (Atom "xhtml" texts), written out again.
QString InnerMarkup(QXmlStreamReader& reader)
{
    QString markup;
    QXmlStreamWriter writer(&markup);
    int depth = 1;
    while (!reader.atEnd()) {
        const auto token = Next(reader);
        // The end tag that takes depth to 0 belongs to the enclosing element, so the loop leaves
        // before writing it and only the inside is copied.
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement && --depth == 0)
            break;
        // Written without namespaces: the summary is read as plain HTML later on.
        if (token == QXmlStreamReader::StartElement) {
            writer.writeStartElement(reader.name().toString());
            for (const auto& attribute : reader.attributes())
                writer.writeAttribute(attribute.name().toString(), attribute.value().toString());
        } else if (token == QXmlStreamReader::EndElement)
            writer.writeEndElement();
        else if (token == QXmlStreamReader::Characters)
            writer.writeCharacters(reader.text().toString());
    }
    return markup;
}

// Text construct of Atom: plain and "html" texts are text, "xhtml" is markup.
QString AtomText(QXmlStreamReader& reader)
{
    // The type must be read while the reader is still on the start tag, since both calls below
    // move past it. A missing type counts as plain text.
    if (reader.attributes().value(u"type"_s) == u"xhtml"_s)
        return InnerMarkup(reader);
    return ElementText(reader);
}

// Drops a relative, malformed or non-web address without failing the item.
void AddLink(SyndicationItem& item, const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (SyndicationFeed::IsWebAddress(url))
        item.Links.append(url);
}

// Consumes the whole element, nested ones included, so that the caller's next token is the one
// after its end tag.
void Skip(QXmlStreamReader& reader)
{
    ElementText(reader);
}

// Expects the reader on the item's start tag. Each branch consumes its child's end tag, so the
// first end tag this loop sees is the item's own, and it consumes that too. A branch that left its
// child's end tag unread would cut the item short.
SyndicationItem ReadRssItem(QXmlStreamReader& reader)
{
    SyndicationItem item;
    QList<QUrl> enclosures;
    while (!reader.atEnd()) {
        const auto token = Next(reader);
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (IsRss(reader, u"title"))
            item.Title = ElementText(reader).trimmed();
        else if (IsRss(reader, u"link"))
            AddLink(item, ElementText(reader));
        else if (IsRss(reader, u"guid"))
            item.Id = ElementText(reader).trimmed();
        else if (IsRss(reader, u"description"))
            item.Summary = ElementText(reader);
        else if (IsRss(reader, u"pubDate"))
            item.PublishedDate = SyndicationFeed::ParseDate(ElementText(reader));
        else if (IsRss(reader, u"category"))
            item.Categories.append(ElementText(reader).trimmed());
        else if (IsRss(reader, u"enclosure")) {
            // The address sits in an attribute, so it is taken before Skip moves the reader on.
            const QUrl url(reader.attributes().value(u"url"_s).toString().trimmed(), QUrl::StrictMode);
            if (SyndicationFeed::IsWebAddress(url))
                enclosures.append(url);
            Skip(reader);
        } else
            Skip(reader);
    }
    // The article link comes before any enclosure, wherever the feed puts them.
    item.Links.append(enclosures);
    return item;
}

// Follows the same end tag rule as ReadRssItem. Content and the updated date are held in locals
// until the entry has ended, because they are only fallbacks and may come before the elements they
// stand in for.
SyndicationItem ReadAtomEntry(QXmlStreamReader& reader)
{
    SyndicationItem item;
    QString content;
    QDateTime updated;
    while (!reader.atEnd()) {
        const auto token = Next(reader);
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (IsAtom(reader, u"id"))
            item.Id = ElementText(reader).trimmed();
        else if (IsAtom(reader, u"title"))
            item.Title = AtomText(reader).trimmed();
        else if (IsAtom(reader, u"link")) {
            AddLink(item, reader.attributes().value(u"href"_s).toString());
            Skip(reader);
        } else if (IsAtom(reader, u"summary"))
            item.Summary = AtomText(reader);
        else if (IsAtom(reader, u"content"))
            content = AtomText(reader);
        else if (IsAtom(reader, u"published"))
            item.PublishedDate = SyndicationFeed::ParseDate(ElementText(reader));
        else if (IsAtom(reader, u"updated"))
            updated = SyndicationFeed::ParseDate(ElementText(reader));
        else if (IsAtom(reader, u"category")) {
            item.Categories.append(reader.attributes().value(u"term"_s).toString().trimmed());
            Skip(reader);
        } else
            Skip(reader);
    }
    // A summary element without any text also yields a null string, so it falls back to the
    // content just as a missing one does.
    if (item.Summary.isNull())
        item.Summary = content;
    if (!item.PublishedDate.isValid())
        item.PublishedDate = updated;
    return item;
}

} // namespace

std::vector<SyndicationItem> SyndicationFeed::Parse(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    reader.setEntityResolver(nullptr);
    std::vector<SyndicationItem> items;
    enum class Kind { Unknown, Rss, Atom } kind = Kind::Unknown;
    // Number of open elements, counting the current one: the root is 1, an RSS channel or Atom
    // entry 2, an RSS item 3.
    int depth = 0;

    while (!reader.atEnd()) {
        const auto token = Next(reader);
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth == 1) {
            if (IsRss(reader, u"rss"))
                kind = Kind::Rss;
            else if (IsAtom(reader, u"feed"))
                kind = Kind::Atom;
            else
                throw FeedException(u"The document is not an RSS or Atom feed"_s);
            continue;
        }
        // The channel is entered rather than skipped, so its end tag is seen by this loop and its
        // children arrive at depth 3.
        if (kind == Kind::Rss && depth == 2 && IsRss(reader, u"channel"))
            continue;
        if (kind == Kind::Rss && depth == 3 && IsRss(reader, u"item")) {
            items.push_back(ReadRssItem(reader));
            // The end tag was consumed by ReadRssItem and never reaches the branch above, so depth
            // goes back from 3 to 2 here. Without this the next item would be counted at depth 4
            // and skipped.
            --depth;
            continue;
        }
        if (kind == Kind::Atom && depth == 2 && IsAtom(reader, u"entry")) {
            items.push_back(ReadAtomEntry(reader));
            --depth;
            continue;
        }
        // Skipping the whole subtree means that an item nested in some other element is not picked
        // up.
        Skip(reader);
        --depth;
    }
    // The stream reader records an error instead of throwing, so the last item may be incomplete;
    // the exception discards the whole list. A feed that is well formed but has no items returns
    // an empty list.
    if (reader.hasError())
        throw FeedException(u"The feed could not be read: "_s + reader.errorString());
    if (kind == Kind::Unknown)
        throw FeedException(u"The document is not an RSS or Atom feed"_s);
    return items;
}

QDateTime SyndicationFeed::ParseDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDateTime date = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(trimmed, Qt::RFC2822Date);
    if (!date.isValid()) {
        // RFC 822 also names its zones; Qt reads only numeric offsets.
        static const QList<std::pair<QString, QString>> zones = {
            {u"GMT"_s, u"+0000"_s}, {u"UTC"_s, u"+0000"_s}, {u"UT"_s, u"+0000"_s}, {u"Z"_s, u"+0000"_s},
            {u"EST"_s, u"-0500"_s}, {u"EDT"_s, u"-0400"_s}, {u"CST"_s, u"-0600"_s}, {u"CDT"_s, u"-0500"_s},
            {u"MST"_s, u"-0700"_s}, {u"MDT"_s, u"-0600"_s}, {u"PST"_s, u"-0800"_s}, {u"PDT"_s, u"-0700"_s},
        };
        for (const auto& [name, offset] : zones) {
            // The space makes the zone a whole word, and only the name is chopped off. "Mon, 02
            // Jan 2006 15:04:05 EST" becomes "Mon, 02 Jan 2006 15:04:05 -0500", which is 20:04:05
            // in UTC.
            if (trimmed.endsWith(u' ' + name)) {
                date = QDateTime::fromString(trimmed.chopped(name.size()) + offset, Qt::RFC2822Date);
                break;
            }
        }
    }
    return date.isValid() ? date.toUTC() : QDateTime();
}

bool SyndicationFeed::IsWebAddress(const QUrl& url)
{
    // A relative address has no scheme and a "mailto:" address has no host, so both fail here; an
    // "ftp" address with a host gets past this test and fails on its scheme.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s;
}

} // namespace Qorvalynx::API::NewsFeed
