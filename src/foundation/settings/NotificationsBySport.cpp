/*
 * Parses the notification settings XML in one forward pass, turning each sport element into a list
 * of kinds with their defaults and descriptions. Every fault goes through Fail, which throws with
 * the reader's current line number, so a caller gets either the complete list or an exception.
 */
#include "foundation/settings/NotificationsBySport.h"

#include <QSet>
#include <QXmlStreamReader>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Settings {

namespace {

[[noreturn]] void Fail(const QXmlStreamReader& reader, const QString& what)
{
    throw std::runtime_error(
        (u"Notification settings file, line %1: %2"_s.arg(reader.lineNumber()).arg(what)).toStdString());
}

bool ParseBoolean(const QXmlStreamReader& reader, QStringView text)
{
    const QString value = text.trimmed().toString();
    if (value.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        return false;
    Fail(reader, u"\"%1\" is not a boolean"_s.arg(value));
}

} // namespace

QList<NotificationsBySport> NotificationsBySport::ReadAll(QIODevice& device)
{
    QList<NotificationsBySport> result;
    QSet<QString> slugs;
    QXmlStreamReader reader(&device);
    // Input that is empty or breaks before the first element also ends here, reported as a missing
    // root.
    if (!reader.readNextStartElement() || reader.name() != u"notificationSettings")
        Fail(reader, u"the root element notificationSettings is missing"_s);
    while (reader.readNextStartElement()) {
        // Unknown elements are skipped with all their children, so their contents cannot be taken
        // for sports.
        if (reader.name() != u"sport") {
            reader.skipCurrentElement();
            continue;
        }
        const auto attributes = reader.attributes();
        if (!attributes.hasAttribute(u"slug"_s))
            Fail(reader, u"a sport has no slug"_s);
        NotificationsBySport sport;
        sport.SportSlug = attributes.value(u"slug"_s).toString();
        // Slugs are compared exactly, so "football" and "Football" count as two sports.
        if (slugs.contains(sport.SportSlug))
            Fail(reader, u"the sport %1 is listed twice"_s.arg(sport.SportSlug));
        slugs.insert(sport.SportSlug);
        // Every child element is taken as a kind, its tag name being the kind's name; the loop
        // stops at the sport's end tag or at a reader error.
        while (reader.readNextStartElement()) {
            const QString kind = reader.name().toString();
            const auto kindAttributes = reader.attributes();
            if (!kindAttributes.hasAttribute(u"default"_s) || !kindAttributes.hasAttribute(u"description"_s))
                Fail(reader, u"the kind %1 lacks its default or description"_s.arg(kind));
            if (sport.NotificationDefaultValues.contains(kind))
                Fail(reader, u"the kind %1 is listed twice"_s.arg(kind));
            sport.NotificationTypes.append(kind);
            sport.NotificationDefaultValues.insert(kind, ParseBoolean(reader, kindAttributes.value(u"default"_s)));
            sport.NotificationDescriptions.insert(kind, kindAttributes.value(u"description"_s).toString());
            // Moves past the kind's end tag. Without this the next readNextStartElement would meet
            // that tag, return false and end the sport after its first kind.
            reader.skipCurrentElement();
        }
        result.append(sport);
    }
    // The loops stop in the same way at a normal end and at broken XML; only this check tells them
    // apart, and it discards a partly read result.
    if (reader.hasError())
        Fail(reader, reader.errorString());
    return result;
}

} // namespace Qorvalynx::Settings
