/*
 * Builds a colour table from a few colours and their start fractions. The constructor checks the
 * two lists once, and later steps index them without further checks. GenerateColorMap gets
 * stretches keyed by integer table index from GenerateColorIntervals, then walks the table and
 * blends the two colours of the current stretch with InterpolateColor.
 */
#include "foundation/helpers/heatmap/Gradient.h"

#include "foundation/helpers/imaging/ColorSpaces.h"
#include "foundation/infrastructure/Exceptions.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers::HeatMap {

namespace {

constexpr double SmallestPositiveDouble = std::numeric_limits<double>::denorm_min();

void AddColorInterval(std::map<int, Gradient::ColorInterval>& intervals, int index, Gradient::ColorInterval interval)
{
    if (!intervals.emplace(index, std::move(interval)).second)
        throw Infrastructure::ArgumentException(u"An item with the same key has already been added. Key: %1"_s.arg(index));
}

} // namespace

Gradient::Gradient(const QList<QColor>& colors, const QList<double>& startPoints, int colorMapSize)
    : _colors(colors), _startPoints(startPoints), _colorMapSize(colorMapSize)
{
    if (colors.size() != startPoints.size())
        throw Infrastructure::ArgumentException(u"colors and startPoints should be same length"_s);
    if (colors.isEmpty())
        throw Infrastructure::ArgumentException(u"No colors have been defined"_s);
    for (qsizetype i = 1; i < startPoints.size(); ++i) {
        // Negated so that a NaN among several start points fails too, as every comparison with NaN
        // is false.
        if (!(startPoints[i] > startPoints[i - 1]))
            throw Infrastructure::ArgumentException(u"startPoints should be in increasing order"_s);
    }
}

std::map<int, Gradient::ColorInterval> Gradient::GenerateColorIntervals() const
{
    std::map<int, ColorInterval> intervals;
    const auto n = _colors.size();
    const double size = _colorMapSize;
    // A first colour that starts late fades in from its own transparent version, which covers the
    // table from index 0: a start of 0.2 in 1000 entries fades over entries 0 to 199.
    if (std::abs(_startPoints[0]) > SmallestPositiveDouble) {
        QColor transparent = _colors[0];
        transparent.setAlpha(0);
        AddColorInterval(intervals, 0, ColorInterval(transparent, _colors[0], _startPoints[0] * size));
    }
    for (qsizetype i = 1; i < n; ++i) {
        // The key is truncated, the duration keeps its fraction. Starts 0.1 and 0.35 in 1000
        // entries give key 100 and a duration of about 250.
        AddColorInterval(intervals, static_cast<int>(_startPoints[i - 1] * size),
            ColorInterval(_colors[i - 1], _colors[i], (_startPoints[i] - _startPoints[i - 1]) * size));
    }
    // A last colour that starts before 1.0 is held to the end of the table.
    if (std::abs(_startPoints[n - 1] - 1.0) > SmallestPositiveDouble) {
        AddColorInterval(intervals, static_cast<int>(_startPoints[n - 1] * size),
            ColorInterval(_colors[n - 1], _colors[n - 1], size * (1.0 - _startPoints[n - 1])));
    }
    return intervals;
}

QList<QColor> Gradient::GenerateColorMap(double opacity) const
{
    const auto intervals = GenerateColorIntervals();
    QList<QColor> map;
    if (_colorMapSize <= 0)
        return map;
    map.reserve(_colorMapSize);

    // The interval at index 0 when there is one; otherwise the first there is.
    auto current = intervals.find(0);
    if (current == intervals.end())
        current = intervals.begin();
    int start = 0;
    for (int i = 0; i < _colorMapSize; ++i) {
        const auto starting = intervals.find(i);
        if (starting != intervals.end()) {
            current = starting;
            start = i;
        }
        // Entry 225 of a stretch that starts at 100 and lasts 250 gets the ratio 125 / 250 = 0.5.
        const ColorInterval& interval = current->second;
        map.append(InterpolateColor(interval.Color1, interval.Color2, (i - start) / interval.Duration));
    }

    if (std::abs(opacity - 1.0) > SmallestPositiveDouble) {
        for (QColor& color : map)
            color.setAlpha(static_cast<int>(color.alpha() * opacity));
    }
    return map;
}

QColor Gradient::InterpolateColor(const QColor& color1, const QColor& color2, double ratio)
{
    const float a1 = color1.alpha() / 255.0f;
    const float a2 = color2.alpha() / 255.0f;
    const double alpha = a1 + (static_cast<double>(a2) - a1) * ratio;

    // A grey has NaN as hue and saturation, and NaN carries through the blend, so a stretch with a
    // grey at either end is grey throughout. Hue runs straight between the two numbers, not the
    // shorter way round: 0.9 to 0.1 passes 0.5.
    const auto hsv1 = Imaging::ColorRgb::FromColor(color1).ToHsv();
    const auto hsv2 = Imaging::ColorRgb::FromColor(color2).ToHsv();
    const double h = hsv1.H() + (hsv2.H() - hsv1.H()) * ratio;
    const double s = hsv1.S() + (hsv2.S() - hsv1.S()) * ratio;
    const double v = hsv1.V() + (hsv2.V() - hsv1.V()) * ratio;
    return Imaging::ColorHsv(alpha, h, s, v).ToRgb().ToColor();
}

} // namespace Qorvalynx::Helpers::HeatMap
