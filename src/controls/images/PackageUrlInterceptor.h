#pragma once

#include "foundation/resources/PackageUri.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

namespace Qorvalynx::Controls {

// Lets every address that markup names read package addresses ("ms-appx:///Assets/...") from the
// application's resources.
class PackageUrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& path, DataType) override { return Resources::PackageUri::Resolve(path); }

    // Installs one interceptor, owned by the engine's lifetime, on the engine.
    static void Install(QQmlEngine* engine)
    {
        auto* interceptor = new PackageUrlInterceptor;
        engine->addUrlInterceptor(interceptor);
        QObject::connect(engine, &QObject::destroyed, [interceptor] { delete interceptor; });
    }
};

} // namespace Qorvalynx::Controls
