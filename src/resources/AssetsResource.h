#pragma once

#include "foundation/resources/Assets.h"
#include "foundation/resources/PackageUri.h"
#include "resources/PaletteBrushNames.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// The named package images for markup (Assets.TeamPlaceholderImage), as addresses of the pictures
// the resources hold.
class AssetsResource : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Assets)
    QML_SINGLETON
    QORV_PACKAGE_IMAGES(QORV_PACKAGE_IMAGE_MEMBER)
public:
    explicit AssetsResource(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace Qorvalynx::Resources
