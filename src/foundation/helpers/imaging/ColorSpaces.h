#pragma once

#include <QColor>
#include <QString>

#include <stdexcept>

// Colour-space types with channels from 0 to 1, used to interpolate colours in HSV space.
namespace Qorvalynx::Helpers::Imaging {

// A channel outside its range when a colour-space value is built from numbers.
class ColorException : public std::runtime_error
{
public:
    explicit ColorException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class ColorHsv;

// Alpha, red, green and blue, each from 0 to 1.
class ColorRgb
{
public:
    // Fails with a ColorException when a channel lies outside 0 to 1 (checked A, R, G, B).
    ColorRgb(double alpha, double r, double g, double b);

    double Alpha() const { return _alpha; }
    double R() const { return _r; }
    double G() const { return _g; }
    double B() const { return _b; }

    // Each channel, alpha included, divided by 255.
    static ColorRgb FromColor(const QColor& color);
    // Each channel times 255, rounded to the nearest whole number (halfway values to the even one).
    QColor ToColor() const;

    ColorHsv ToHsv() const;
    static ColorRgb FromHsv(const ColorHsv& hsv);

private:
    double _alpha;
    double _r;
    double _g;
    double _b;
};

// Alpha, hue (in whole turns: 0 red, 1/3 green, 2/3 blue), saturation and value, each from 0 to 1.
// An achromatic colour (grey, black, white) has both hue and saturation NaN.
class ColorHsv
{
public:
    // Fails with a ColorException when a channel lies outside its range or when only one of hue
    // and saturation is NaN.
    ColorHsv(double alpha, double h, double s, double v);

    double Alpha() const { return _alpha; }
    double H() const { return _h; }
    double S() const { return _s; }
    double V() const { return _v; }

    bool IsChromatic() const;

    static ColorHsv FromRgb(const ColorRgb& rgb) { return rgb.ToHsv(); }
    ColorRgb ToRgb() const { return ColorRgb::FromHsv(*this); }

private:
    double _alpha;
    double _h;
    double _s;
    double _v;
};

} // namespace Qorvalynx::Helpers::Imaging
