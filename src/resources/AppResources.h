#pragma once

#include "resources/AssetsResource.h"
#include "resources/GlyphsResource.h"
#include "resources/PaletteResource.h"

#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// The application's root resources for markup: the palette (AppResources.Constants), the package
// images (AppResources.Assets) and the menu glyphs (AppResources.Glyphs), and the palette brushes
// and images once more as its own members under the same names (AppResources.QorvalynxBlack40Brush).
class AppResources : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Qorvalynx::Resources::PaletteResource* Constants READ Constants CONSTANT)
    Q_PROPERTY(Qorvalynx::Resources::AssetsResource* Assets READ Assets CONSTANT)
    Q_PROPERTY(Qorvalynx::Resources::GlyphsResource* Glyphs READ Glyphs CONSTANT)
    QORV_PALETTE_BRUSHES(QORV_PALETTE_COLOR_MEMBER)
    QORV_PACKAGE_IMAGES(QORV_PACKAGE_IMAGE_MEMBER)
public:
    explicit AppResources(QObject* parent = nullptr)
        : QObject(parent), _constants(new PaletteResource(this)), _assets(new AssetsResource(this)),
          _glyphs(new GlyphsResource(this))
    {
    }

    PaletteResource* Constants() const { return _constants; }
    AssetsResource* Assets() const { return _assets; }
    GlyphsResource* Glyphs() const { return _glyphs; }

private:
    PaletteResource* _constants;
    AssetsResource* _assets;
    GlyphsResource* _glyphs;
};

} // namespace Qorvalynx::Resources
