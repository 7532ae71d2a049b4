/*
 * Joins addresses, tests and edits texts, and lists the base classes behind a Qt meta-object. Both
 * address overloads end in one resolver, which strips the slashes and checks the base. Bad
 * arguments are reported by exceptions, while the text tests answer false. The only state that
 * changes between calls is the base-class cache, which threads share under a mutex.
 */
#include "foundation/helpers/collections/CollectionExtensions.h"

#include <QHash>
#include <QMutex>

#include <cmath>

namespace Qorvalynx::Helpers {

namespace {

QUrl Resolve(const QUrl& baseUri, QString relative)
{
    if (!baseUri.isValid() || baseUri.isRelative())
        throw Infrastructure::ArgumentException(QStringLiteral("baseUri is not absolute"));
    // Left in place, a leading "/" would resolve from the root: base path /a/b/ with "/c" gives
    // /a/b/c, not /c.
    qsizetype leading = 0;
    while (leading < relative.size() && relative.at(leading) == u'/')
        ++leading;
    relative.remove(0, leading);
    return QUrl(baseUri.toString()).resolved(QUrl(relative));
}

} // namespace

QUrl UriExtensions::Combine(const QUrl& baseUri, const QString& relativeUri)
{
    if (relativeUri.isNull())
        throw Infrastructure::ArgumentNullException(QStringLiteral("relativeUri"));
    return Resolve(baseUri, relativeUri);
}

QUrl UriExtensions::Combine(const QUrl& baseUri, const QUrl& relativeUri)
{
    if (!baseUri.isValid() || baseUri.isRelative())
        throw Infrastructure::ArgumentException(QStringLiteral("baseUri is not absolute"));
    if (relativeUri.isEmpty())
        throw Infrastructure::ArgumentNullException(QStringLiteral("relativeUri"));
    return Resolve(baseUri, relativeUri.toString());
}

bool StringExtensions::IsEmail(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The closing word boundary limits the last label to four letters, so a domain such as
    // host.info matches and host.museum does not.
    static const QRegularExpression expression(QStringLiteral("\\b[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,4}\\b"));
    return expression.match(text).hasMatch();
}

bool StringExtensions::IsInt32(const QString& text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

bool StringExtensions::IsNumeric(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

QString StringExtensions::UppercaseAt(const QString& text, qsizetype index)
{
    if (index < 0 || index >= text.size())
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("index"));
    QString result = text;
    result[index] = result.at(index).toUpper();
    return result;
}

QList<const QMetaObject*> TypeExtensions::GetBaseTypes(const QMetaObject* type)
{
    static QMutex mutex;
    static QHash<const QMetaObject*, QList<const QMetaObject*>> cache;
    if (type == nullptr)
        throw Infrastructure::ArgumentNullException(QStringLiteral("type"));
    // Held from lookup to insertion; the list is returned by value because a later insert may move
    // the cached entries.
    QMutexLocker lock(&mutex);
    auto found = cache.constFind(type);
    if (found != cache.constEnd())
        return *found;
    QList<const QMetaObject*> bases;
    for (const QMetaObject* base = type->superClass(); base; base = base->superClass())
        bases.append(base);
    cache.insert(type, bases);
    return bases;
}

} // namespace Qorvalynx::Helpers
