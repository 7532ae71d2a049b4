/*
 * Turns loosely typed values from bindings into the bool, colour, text, address or number an
 * element needs. The conversions from a variant first set missing values aside, then go by the
 * stored meta type or a Qt conversion, and end in a neutral default when nothing fits. The colour
 * functions also pick a text colour by contrast ratio and ask a container's style for its
 * background. The functions are static and keep no state between calls.
 */
#include "Bind.h"

#include "ContainerStyles.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/Visibility.h"
#include "foundation/resources/PackageUri.h"

#include <algorithm>
#include <cmath>

namespace Qorvalynx::Resources {

namespace {

bool IsNoValue(const QVariant& value)
{
    // An undefined from QML arrives as an invalid variant, a null as a valid variant holding a
    // null pointer, so both tests are needed.
    return !value.isValid() || value.isNull();
}

} // namespace

bool Bind::visible(const QVariant& visibility)
try {
    if (IsNoValue(visibility))
        return false;
    const QMetaType type = visibility.metaType();
    if (type == QMetaType::fromType<ViewModels::Visibility>())
        return visibility.value<ViewModels::Visibility>() == ViewModels::Visibility::Visible;
    // Kept apart from the numbers below: as an int, false would be 0, the number of Visible, and
    // the meaning would be reversed.
    if (type == QMetaType::fromType<bool>())
        return visibility.toBool();
    if (type.flags().testFlag(QMetaType::IsEnumeration) || type == QMetaType::fromType<int>()
        || type == QMetaType::fromType<double>() || type == QMetaType::fromType<qlonglong>()
        || type == QMetaType::fromType<uint>()) {
        bool ok = false;
        const int number = visibility.toInt(&ok);
        return ok && number == static_cast<int>(ViewModels::Visibility::Visible);
    }
    // Other types end here, so the text "0" is collapsed although it would convert to a number.
    return false;
}
QORV_QML_CATCH(false)

QColor Bind::color(const QVariant& brush, const QVariant& fallback)
try {
    const auto orFallback = [&fallback]() {
        if (IsNoValue(fallback))
            return QColor(Qt::transparent);
        if (fallback.metaType() == QMetaType::fromType<ViewModels::Brush>())
            return fallback.value<ViewModels::Brush>().Color;
        const QColor colour = fallback.value<QColor>();
        return colour.isValid() ? colour : QColor(Qt::transparent);
    };
    if (IsNoValue(brush))
        return orFallback();
    if (brush.metaType() == QMetaType::fromType<ViewModels::Brush>()) {
        const QColor colour = brush.value<ViewModels::Brush>().Color;
        return colour.isValid() ? colour : orFallback();
    }
    // Text goes through QColor's own parsing: "black" and "#202020" work, and a text it cannot
    // read gives an invalid colour and so the fallback.
    if (brush.metaType() == QMetaType::fromType<QColor>() || brush.metaType() == QMetaType::fromType<QString>()) {
        const QColor colour = brush.value<QColor>();
        return colour.isValid() ? colour : orFallback();
    }
    return orFallback();
}
QORV_QML_CATCH({})

QString Bind::text(const QVariant& value)
try {
    if (IsNoValue(value))
        return QString();
    return value.toString();
}
QORV_QML_CATCH({})

QUrl Bind::url(const QVariant& address)
try {
    if (IsNoValue(address))
        return {};
    // Package addresses ("ms-appx:///Assets/...") are the resources' own pictures.
    if (address.metaType() == QMetaType::fromType<QUrl>())
        return PackageUri::Resolve(address.toUrl());
    const QString text = address.toString();
    return text.isEmpty() ? QUrl() : PackageUri::Resolve(QUrl(text));
}
QORV_QML_CATCH({})

int Bind::number(const QVariant& value)
try {
    if (IsNoValue(value))
        return -1;
    bool ok = false;
    // The text "12" gives 12; "abc" does not convert and gives -1.
    const int result = value.toInt(&ok);
    return ok ? result : -1;
}
QORV_QML_CATCH({})

namespace {

double ReadableLuminance(const QColor& colour)
{
    // Relative luminance as WCAG defines it: the sRGB channels are made linear before they are
    // weighted. The weights add up to 1, so black gives 0 and white 1.
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double ReadableContrast(const QColor& a, const QColor& b)
{
    const double la = ReadableLuminance(a);
    const double lb = ReadableLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White and
    // black give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor Bind::readable(const QColor& foreground, const QColor& background)
try {
    // With nothing painted behind the text there is no contrast to measure.
    if (!background.isValid() || background.alpha() == 0)
        return foreground;
    const QColor opaque = background.toRgb();
    if (foreground.isValid()) {
        // As painted: a translucent text is mixed with what lies behind it.
        const double a = foreground.alphaF();
        const QColor painted = QColor::fromRgbF(float(foreground.redF() * a + opaque.redF() * (1 - a)),
                                                float(foreground.greenF() * a + opaque.greenF() * (1 - a)),
                                                float(foreground.blueF() * a + opaque.blueF() * (1 - a)));
        // The mix serves the measurement only. The caller gets the foreground with its own alpha,
        // because painting blends it again.
        if (ReadableContrast(painted, opaque) >= 4.5)
            return foreground;
    }
    const QColor light(Qt::white);
    const QColor dark(0x20, 0x20, 0x20);
    const QColor best = ReadableContrast(light, opaque) >= ReadableContrast(dark, opaque) ? light : dark;
    // On #777777 white reaches about 4.48 and #202020 about 3.64, so white is the better one yet
    // fails here, and black is returned with about 4.69.
    if (ReadableContrast(best, opaque) >= 4.5)
        return best;
    // A middle tone that neither reads on: black does wherever white falls short.
    return QColor(Qt::black);
}
QORV_QML_CATCH({})

QColor Bind::background(QObject* containerStyle, bool hovered, bool pressed, const QColor& rest)
try {
    const auto* style = qobject_cast<const ItemContainerStyle*>(containerStyle);
    // The cast gives null for a null object and for one of another class; both show `rest`.
    return style ? style->BackgroundFor(hovered, pressed, rest) : rest;
}
QORV_QML_CATCH(rest)

} // namespace Qorvalynx::Resources
