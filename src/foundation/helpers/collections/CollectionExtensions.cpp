#include "foundation/helpers/collections/CollectionExtensions.h"

namespace Qorvalynx::Helpers {

namespace {

QUrl Resolve(const QUrl& baseUri, QString relative)
{
    if (!baseUri.isValid() || baseUri.isRelative())
        throw Infrastructure::ArgumentException(QStringLiteral("baseUri is not absolute"));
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
    static const QRegularExpression expression(QStringLiteral("\\b[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,4}\\b"));
    return expression.match(text).hasMatch();
}

} // namespace Qorvalynx::Helpers
