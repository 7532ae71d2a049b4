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

    // A data address longer than this is no small inline picture.
    static constexpr qsizetype MaxDataPictureLength = 64 * 1024;

    // The address a picture may be read from: one on the web (http, https), one of the package's
    // own pictures (resolved as Resolve does) or a small inline data address. Anything else (a
    // local file, a relative path, another scheme) comes from a service, a push or a feed that
    // has no business pointing into this machine: it gives the null address, which shows the
    // placeholder.
    static QUrl ForPicture(const QUrl& url)
    {
        if (url.isEmpty() || !url.isValid())
            return {};
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return url.host().isEmpty() ? QUrl() : url;
        if (scheme == QLatin1String("qrc") || scheme == QLatin1String("ms-appx"))
            return Resolve(url);
        if (scheme == QLatin1String("data") && url.path().size() <= MaxDataPictureLength)
            return url;
        return {};
    }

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
