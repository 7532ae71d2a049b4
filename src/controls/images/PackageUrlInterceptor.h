#pragma once

#include "foundation/resources/PackageUri.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

namespace Qorvalynx::Controls {

// Lets every address that markup names read package addresses ("ms-appx:///Assets/...") from the
// application's resources. An address given to a property (a picture's source, above all) is one a
// picture may be read from, or none: an address of the service, a push or a feed never makes an
// Image read a local file.
class PackageUrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& path, DataType type) override
    {
        return type == UrlString ? Resources::PackageUri::ForPicture(path) : Resources::PackageUri::Resolve(path);
    }

    // Installs one interceptor, owned by the engine's lifetime, on the engine.
    static void Install(QQmlEngine* engine)
    {
        auto* interceptor = new PackageUrlInterceptor;
        engine->addUrlInterceptor(interceptor);
        QObject::connect(engine, &QObject::destroyed, [interceptor] { delete interceptor; });
    }
};

} // namespace Qorvalynx::Controls
