#pragma once

#include <QColor>
#include <QList>

#include <map>

namespace Qorvalynx::Helpers::HeatMap {

// A colour map of a fixed number of entries interpolated in HSV space between colours that start
// at given fractions of the map.
class Gradient
{
public:
    static constexpr int DefaultColorMapSize = 1000;

    // One stretch of the map: from Color1 to Color2 over Duration entries.
    struct ColorInterval
    {
        ColorInterval(const QColor& color1, const QColor& color2, double duration)
            : Color1(color1), Color2(color2), Duration(duration)
        {
        }

        QColor Color1;
        QColor Color2;
        double Duration;
    };

    // Fails with an argument error when the lists differ in length, are empty, or the start points
    // do not strictly increase.
    Gradient(const QList<QColor>& colors, const QList<double>& startPoints, int colorMapSize = DefaultColorMapSize);

    // _colorMapSize colours; with an opacity other than 1 every alpha is scaled by it (truncated).
    QList<QColor> GenerateColorMap(double opacity) const;
    // The intervals by the map index at which each starts. Two start points falling on the same
    // index fail with an argument error.
    std::map<int, ColorInterval> GenerateColorIntervals() const;
    // Alpha linearly, hue, saturation and value linearly in HSV space.
    static QColor InterpolateColor(const QColor& color1, const QColor& color2, double ratio);

private:
    QList<QColor> _colors;
    QList<double> _startPoints;
    int _colorMapSize;
};

} // namespace Qorvalynx::Helpers::HeatMap
