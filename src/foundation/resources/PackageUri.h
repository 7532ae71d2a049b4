#pragma once

#include <QFile>
#include <QUrl>

namespace Qorvalynx::Resources {

// Package addresses ("ms-appx:///Assets/...") name files of the application's resources; they are
// read as "qrc:/Assets/...". Every other address is left as it is.
//
// Country flags are named after service data and the package ships only some of them: a flag the
// resources lack reads the flag placeholder instead, so that a list of categories neither shows a
// hole nor logs a failed load for each unknown country.
class PackageUri
{
public:
    PackageUri() = delete;

    static constexpr auto FlagsFolder = "/Assets/Images/Flags/";
    static constexpr auto FlagPlaceholderPath = "/Assets/Images/Placeholders/flag_placeholder.png";

    static QUrl Resolve(const QUrl& url)
    {
        if (url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
            return WithFlagPlaceholder(url);
        if (url.scheme().compare(QLatin1String("ms-appx"), Qt::CaseInsensitive) != 0)
            return url;
        QUrl resolved;
        resolved.setScheme(QStringLiteral("qrc"));
        resolved.setPath(url.path().isEmpty() ? QStringLiteral("/") : url.path());
        return WithFlagPlaceholder(resolved);
    }

private:
    // Only when the resources hold the placeholder (the application, the view tests): a program
    // without the package's pictures keeps the address it was given.
    static QUrl WithFlagPlaceholder(const QUrl& resolved)
    {
        const QString path = resolved.path();
        if (!path.startsWith(QLatin1String(FlagsFolder)) || QFile::exists(u':' + path))
            return resolved;
        const QString placeholder = QLatin1String(FlagPlaceholderPath);
        if (!QFile::exists(u':' + placeholder))
            return resolved;
        QUrl fallback;
        fallback.setScheme(QStringLiteral("qrc"));
        fallback.setPath(placeholder);
        return fallback;
    }
};

} // namespace Qorvalynx::Resources
