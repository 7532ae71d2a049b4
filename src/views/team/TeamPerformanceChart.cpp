/*
 * Computes the geometry for two drawings from one list of match performances: bars that rise or
 * fall from a middle line, and a running total with its zero axis. The bar path finds one scale
 * factor for the whole list and applies it to each point, with the extremes given by the caller.
 * The form path sums the points and takes its range from the totals themselves. The class stores
 * nothing, so each call from markup converts the list anew.
 */
#include "TeamPerformanceChart.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/resources/Constants.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views::Other::TeamDetails {

using Resources::Constants;

double TeamPerformanceChart::ScaleFactor(double gridHeight, double minValue, double maxValue)
{
    const double half = gridHeight * 0.5;
    // The extreme further from zero sets the scale. A grid of 200 with extremes -5 and 4 gives
    // |100 / -5| = 20 pixels per point, so the -5 bar fills its half and the 4 bar reaches 80.
    const double extreme = maxValue > -minValue ? maxValue : minValue;
    if (extreme == 0 || !std::isfinite(extreme) || !std::isfinite(half))
        return 0;
    return std::abs(half / extreme);
}

PerformanceBar TeamPerformanceChart::Bar(const PerformancePoint& point, double factor)
{
    PerformanceBar bar;
    // Zero points take the lower branch and end up as a bar without height in row 2.
    if (point.Points > 0) {
        bar.GrowsUp = true;
        bar.Row = 0;
        bar.Height = point.Points * factor;
        bar.Fill = point.IsDraw() ? Constants::QorvalynxBlack80Brush() : Constants::QorvalynxGreenCBrush();
    } else {
        bar.GrowsUp = false;
        bar.Row = 2;
        // The points are zero or negative here, so the minus sign turns them into a positive
        // height.
        bar.Height = -factor * point.Points;
        bar.Fill = point.IsDraw() ? Constants::QorvalynxBlack80Brush() : Constants::QorvalynxRed2Brush();
    }
    // Points that are infinite or not a number would otherwise reach the markup as an unusable
    // height.
    if (!std::isfinite(bar.Height))
        bar.Height = 0;
    return bar;
}

QList<PerformanceBar> TeamPerformanceChart::Bars(const QList<PerformancePoint>& points, double gridHeight,
                                                 double minValue, double maxValue)
{
    const double factor = ScaleFactor(gridHeight, minValue, maxValue);
    QList<PerformanceBar> bars;
    bars.reserve(points.size());
    for (const auto& point : points)
        bars.append(Bar(point, factor));
    return bars;
}

FormLine TeamPerformanceChart::BuildFormLine(const QList<PerformancePoint>& points)
{
    FormLine line;
    double sum = 0;
    for (const auto& point : points) {
        sum += point.Points;
        line.Values.append(sum);
        line.Min = std::min(line.Min, sum);
        line.Max = std::max(line.Max, sum);
        line.AnyAbove = line.AnyAbove || sum > 0;
        line.AnyBelow = line.AnyBelow || sum < 0;
    }
    return line;
}

// Points 3, -5 and 1 give totals 3, -2 and -1, so Min is -2 and Max is 3. In a grid of 100 each
// unit takes 100 / 5 = 20 pixels, and the axis sits 2 * 20 = 40 above the bottom.
ZeroAxisPlacement TeamPerformanceChart::PlaceZeroAxis(const FormLine& line, double gridHeight)
{
    // Tested first, so an empty list or totals that are all 0 put the axis at the bottom and never
    // reach the division.
    if (!line.AnyBelow)
        return { true, 0 };
    if (!line.AnyAbove)
        return { false, 0 };
    // Both signs occur, so the range is wider than zero.
    return { true, gridHeight / (line.Max - line.Min) * std::abs(line.Min) };
}

QList<PerformancePoint> TeamPerformanceChart::PointsFrom(const QVariantList& performances)
{
    QList<PerformancePoint> points;
    points.reserve(performances.size());
    for (const auto& entry : performances) {
        // A missing key reads as 0 points or an empty flag, and an empty flag is not a draw.
        const QVariantMap map = entry.toMap();
        points.append({ map.value(u"Points"_s).toDouble(), map.value(u"WinFlag"_s).toString() });
    }
    return points;
}

QVariantList TeamPerformanceChart::barsFor(const QVariantList& performances, double gridHeight, double minValue,
                                           double maxValue) const
try {
    QVariantList result;
    for (const auto& bar : Bars(PointsFrom(performances), gridHeight, minValue, maxValue)) {
        result.append(QVariantMap { { u"height"_s, bar.Height },
                                    { u"growsUp"_s, bar.GrowsUp },
                                    { u"row"_s, bar.Row },
                                    { u"color"_s, bar.Fill.Color },
                                    { u"brushKey"_s, bar.Fill.Key } });
    }
    return result;
}
QORV_QML_CATCH({})

QVariantList TeamPerformanceChart::formValuesFor(const QVariantList& performances) const
try {
    QVariantList values;
    // The loop binds to a member of the temporary form line, which keeps the whole temporary alive
    // until the loop ends.
    for (double value : BuildFormLine(PointsFrom(performances)).Values)
        values.append(value);
    return values;
}
QORV_QML_CATCH({})

QVariantMap TeamPerformanceChart::zeroAxisFor(const QVariantList& performances, double gridHeight) const
try {
    // The form line is rebuilt from the given list, so the axis only matches the drawn values if
    // formValuesFor gets the same performances.
    const auto placement = PlaceZeroAxis(BuildFormLine(PointsFrom(performances)), gridHeight);
    return { { u"alignBottom"_s, placement.AlignBottom }, { u"bottomMargin"_s, placement.BottomMargin } };
}
QORV_QML_CATCH({})

} // namespace Qorvalynx::Views::Other::TeamDetails
