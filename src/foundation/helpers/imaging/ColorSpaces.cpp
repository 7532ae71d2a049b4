/*
 * Converts colours between QColor, RGB and HSV, with channels held as doubles from 0 to 1. Both
 * constructors check their channels, so a conversion that yields a value out of range throws
 * instead of returning it. A grey has no hue: ToHsv marks it with NaN in both H and S, and FromHsv
 * turns that mark back into three equal channels.
 */
#include "foundation/helpers/imaging/ColorSpaces.h"

#include "foundation/infrastructure/Exceptions.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers::Imaging {

namespace {

bool ColorChannelInRange(double value)
{
    // False for NaN, so CheckColorChannel rejects NaN without a test of its own.
    return value >= 0.0 && value <= 1.0;
}

void CheckColorChannel(double value, const QString& typeName, const QString& letter)
{
    if (!ColorChannelInRange(value))
        throw ColorException(u"%1 %2 out of range. Must be [0 to 1.0]"_s.arg(typeName, letter));
}

void CheckColorChannelOrNaN(double value, const QString& typeName, const QString& letter)
{
    if (!std::isnan(value) && !ColorChannelInRange(value))
        throw ColorException(u"%1 %2 out of range. Must be [0 to 1.0] or NaN"_s.arg(typeName, letter));
}

int ColorChannelToByte(double value)
{
    // nearbyint rounds halfway values to the even neighbour under the default rounding mode.
    return std::clamp(static_cast<int>(std::nearbyint(value * 255.0)), 0, 255);
}

} // namespace

ColorRgb::ColorRgb(double alpha, double r, double g, double b) : _alpha(alpha), _r(r), _g(g), _b(b)
{
    const QString name = u"ColorRgb"_s;
    CheckColorChannel(alpha, name, u"A"_s);
    CheckColorChannel(r, name, u"R"_s);
    CheckColorChannel(g, name, u"G"_s);
    CheckColorChannel(b, name, u"B"_s);
}

ColorRgb ColorRgb::FromColor(const QColor& color)
{
    const QRgb rgba = color.rgba();
    return ColorRgb(qAlpha(rgba) / 255.0, qRed(rgba) / 255.0, qGreen(rgba) / 255.0, qBlue(rgba) / 255.0);
}

QColor ColorRgb::ToColor() const
{
    return QColor::fromRgba(qRgba(ColorChannelToByte(_r), ColorChannelToByte(_g), ColorChannelToByte(_b),
        ColorChannelToByte(_alpha)));
}

ColorHsv ColorRgb::ToHsv() const
{
    const double max = std::max({ _r, _g, _b });
    const double min = std::min({ _r, _g, _b });
    const double v = max;
    // Exact comparison is enough, as both are copies of channel values. Returning here also keeps
    // the divisions below from dividing by zero; black takes this path.
    if (max == min)
        return ColorHsv(_alpha, std::nan(""), std::nan(""), v);

    const double delta = max - min;
    const double s = delta / max;
    // Hue is first measured in sixths of the circle, offset by 0, 2 or 4 for a red, green or blue
    // maximum. R 1, G 0.5, B 0 gives 0.5, then 0.5 / 6 = 0.083.
    double h;
    if (_r == max)
        h = (_g - _b) / delta;
    else if (_g == max)
        h = (_b - _r) / delta + 2.0;
    else
        h = (_r - _g) / delta + 4.0;
    h /= 6.0;
    // A red maximum with more blue than green gives a negative hue, which is wrapped round: -0.083
    // becomes 0.917.
    if (h < 0.0 || h >= 1.0)
        h -= std::floor(h);
    return ColorHsv(_alpha, h, s, v);
}

ColorRgb ColorRgb::FromHsv(const ColorHsv& hsv)
{
    const double v = hsv.V();
    const double s = hsv.S();
    double h = hsv.H();
    if (std::isnan(h) || s == 0.0)
        return ColorRgb(hsv.Alpha(), v, v, v);
    if (h > 1.0)
        throw Infrastructure::ArgumentOutOfRangeException(u"H"_s);
    // Hue 1 is the same red as hue 0. Unfolded, it would reach the default case with f = 0 and
    // come out as magenta.
    if (h == 1.0)
        h = 0.0;

    const double scaled = 6.0 * h;
    const int i = static_cast<int>(std::floor(scaled));
    const double f = scaled - i;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    // In each sixth one channel is v, one is p, and the third rises as t or falls as q. Hue 1/12
    // with s = v = 1 gives i = 0, f = 0.5, t = 0.5, p = 0, hence R 1, G 0.5, B 0.
    switch (i) {
    case 0:
        return ColorRgb(hsv.Alpha(), v, t, p);
    case 1:
        return ColorRgb(hsv.Alpha(), q, v, p);
    case 2:
        return ColorRgb(hsv.Alpha(), p, v, t);
    case 3:
        return ColorRgb(hsv.Alpha(), p, q, v);
    case 4:
        return ColorRgb(hsv.Alpha(), t, p, v);
    default:
        return ColorRgb(hsv.Alpha(), v, p, q);
    }
}

ColorHsv::ColorHsv(double alpha, double h, double s, double v) : _alpha(alpha), _h(h), _s(s), _v(v)
{
    const QString name = u"ColorHsv"_s;
    CheckColorChannel(alpha, name, u"A"_s);
    CheckColorChannelOrNaN(h, name, u"H"_s);
    CheckColorChannelOrNaN(s, name, u"S"_s);
    CheckColorChannel(v, name, u"V"_s);
    if (std::isnan(h) && !std::isnan(s))
        throw ColorException(u"Achromatic values must have both H and S set to NAN"_s);
    if (!std::isnan(h) && std::isnan(s))
        throw ColorException(u"Achromatic values must have both H ans S set to NAN"_s);
}

bool ColorHsv::IsChromatic() const
{
    // Testing H alone is enough, since the constructor admits NaN only in H and S together. A
    // saturation of 0 with a numeric hue still counts as chromatic.
    return !std::isnan(_h);
}

} // namespace Qorvalynx::Helpers::Imaging
