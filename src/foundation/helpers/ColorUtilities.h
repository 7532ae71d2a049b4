#pragma once

#include "foundation/mvvm/Brush.h"

#include <QColor>
#include <QString>

namespace Qorvalynx::Helpers {

// Reading of the service's colour texts, colours from packed integers and brightness tests used to
// pick a light or dark foreground over a coloured header.
class ColorUtilities
{
public:
    ColorUtilities() = delete;

    // "#RRGGBB": the digit pairs at positions 1-2, 3-4 and 5-6 (any case, white space around a pair
    // allowed); alpha 255. A text shorter than 7 characters fails with an argument error, a pair
    // that is not hexadecimal with a format error.
    static QColor FromHex(const QString& hex);
    // Alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
    static QColor ToColor(quint32 argb);
    // Red, green and blue all 255, whatever the alpha.
    static bool IsColorWhite(const QColor& color);
    // Weighted brightness (0.299 R + 0.587 G + 0.114 B) above 0.7 of full scale; alpha ignored.
    static bool IsColorBright(const QColor& color);
};

struct ColorExtensions
{
    ColorExtensions() = delete;

    // A brush of that colour with no palette key.
    static ViewModels::Brush ToSolidColorBrush(const QColor& color) { return ViewModels::Brush { QString(), color }; }
};

} // namespace Qorvalynx::Helpers
