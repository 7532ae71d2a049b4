#pragma once

#include <QUrl>

namespace Qorvalynx::Resources {

// Package addresses ("ms-appx:///Assets/...") name files of the application's resources; they are
// read as "qrc:/Assets/...". Every other address is left as it is.
class PackageUri
{
public:
    PackageUri() = delete;

    static QUrl Resolve(const QUrl& url)
    {
        if (url.scheme().compare(QLatin1String("ms-appx"), Qt::CaseInsensitive) != 0)
            return url;
        QUrl resolved;
        resolved.setScheme(QStringLiteral("qrc"));
        resolved.setPath(url.path().isEmpty() ? QStringLiteral("/") : url.path());
        return resolved;
    }
};

} // namespace Qorvalynx::Resources
