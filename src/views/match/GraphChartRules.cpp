/*
 * Holds the arithmetic behind the live form and score graphs, with no drawing of its own. For the
 * live form, the markers found in the points decide which columns are added and whether a half or
 * regular time is over. Both graphs express progress as an unplayed fraction, which ProgressLineX
 * turns into a position and StatusLabelX into a label edge. The only state carried between calls
 * is what the caller passes in: the column list and the finish state.
 */
#include "GraphChartRules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views::Details {

bool IsMarkerMinute(double minute, double marker)
{
    // The tolerance absorbs rounding yet stays well below the half minute that separates a marker
    // from its neighbouring whole minutes.
    return std::abs(minute - marker) < 0.1;
}

LiveFormMarkers FindLiveFormMarkers(const QList<QPointF>& points)
{
    LiveFormMarkers markers;
    for (const auto& point : points) {
        const double minute = point.x();
        markers.FirstHalf = markers.FirstHalf || IsMarkerMinute(minute, FirstHalfMarker);
        markers.SecondHalf = markers.SecondHalf || IsMarkerMinute(minute, SecondHalfMarker);
        markers.FirstExtraTime = markers.FirstExtraTime || IsMarkerMinute(minute, FirstExtraTimeMarker);
        markers.SecondExtraTime = markers.SecondExtraTime || IsMarkerMinute(minute, SecondExtraTimeMarker);
    }
    return markers;
}

void ExtendHalfColumns(std::vector<double>& minutes, bool hasMarker, bool isSecondHalf)
{
    const int offset = isSecondHalf ? 46 : 1;
    if (minutes.empty()) {
        for (int i = 0; i < 45; ++i)
            minutes.push_back(i + offset);
    }
    // The size test keeps the marker from being added twice: after it the half has 46 columns and
    // later calls change nothing.
    if (hasMarker && minutes.size() == 45)
        minutes.push_back(isSecondHalf ? SecondHalfMarker : FirstHalfMarker);
}

// Progress is read from the list's size alone, so the order of the steps matters. With both
// markers known, one call takes an empty list through 15, 16, 31 and 32 columns.
void ExtendExtraTimeColumns(std::vector<double>& minutes, bool hasFirstMarker, bool hasSecondMarker)
{
    if (minutes.empty()) {
        for (int i = 0; i < 15; ++i)
            minutes.push_back(91 + i);
    }
    if (minutes.size() == 15 && hasFirstMarker)
        minutes.push_back(FirstExtraTimeMarker);
    if (minutes.size() == 15 || minutes.size() == 16) {
        for (int i = 0; i < 15; ++i)
            minutes.push_back(106 + i);
    }
    if ((minutes.size() == 30 || minutes.size() == 31) && hasSecondMarker)
        minutes.push_back(SecondExtraTimeMarker);
}

bool IsBeyondRegularTime(int pointCount, const LiveFormMarkers& markers)
{
    // The limit is 90 minutes plus one point for each regular marker present: 92 points are still
    // regular time with both markers, but beyond it with only one.
    if (pointCount > 92)
        return true;
    if (pointCount > 91 && markers.FirstHalf != markers.SecondHalf)
        return true;
    return pointCount > 90 && !markers.FirstHalf && !markers.SecondHalf;
}

bool IsFirstHalfComplete(const QString& statusDescription, int pointCount, const LiveFormMarkers& markers)
{
    // Without the status text, 46 points suffice only if one of them is the marker; otherwise a
    // 47th is needed.
    return statusDescription == u"HT"_s || pointCount > 46 || (pointCount > 45 && markers.FirstHalf);
}

BarScale LiveFormBarScale(double value)
{
    // A value of -40 gives Up 0 and Down 0.4. Values beyond 100 are not clamped and scale past 1.
    if (value > 0)
        return { value / 100.0, 0 };
    return { 0, -value / 100.0 };
}

bool IsBarValueChanged(double value, double lastValue)
{
    return std::abs(value - lastValue) > 0.001;
}

double LiveFormRestFraction(int pointCount, int columnCount, bool hasFirstHalfMarker)
{
    if (columnCount <= 0)
        return 1;
    // 91 columns are 90 minutes plus the first-half marker. The first 46 points map to exactly one
    // half, so 46 points leave 0.5 and 91 leave 0.
    if (columnCount == 91 && hasFirstHalfMarker)
        return 0.5 - (pointCount - 46) / 90.0;
    return 1.0 - static_cast<double>(pointCount) / columnCount;
}

double ProgressLineX(double graphWidth, double restFraction, double inset)
{
    return (graphWidth - inset) * (1.0 - restFraction);
}

double StatusLabelX(double lineX, double graphWidth, double labelWidth)
{
    // In a graph 200 wide with a label of 40, a line at 10 gives 0, at 100 gives 80 and at 190
    // gives 160.
    if (lineX < labelWidth / 2)
        return 0;
    if (lineX > graphWidth - labelWidth / 2)
        return graphWidth - labelWidth;
    return lineX - labelWidth / 2;
}

FinishStep ApplyFinishRule(FinishState& state, bool isFinished, bool hasVerticalLines)
{
    FinishStep step;
    // The unfilled grid fades in only here, when the very first draw already finds the match
    // finished.
    if (isFinished && state.FirstRenderPass) {
        step.FadeUnfilledGrid = true;
        step.FadeVerticalLinesGrid = hasVerticalLines;
        step.FadeFilledGrid = true;
        state.FirstRenderPass = false;
    }
    // The state's flag stays true until a draw sees the match running. A match that ends while
    // being watched therefore gets past this test and keeps its progress line.
    if (isFinished && state.IsFinished) {
        step.ShowProgress = false;
        return step;
    }
    if (state.FirstRenderPass) {
        step.FadeVerticalLinesGrid = hasVerticalLines;
        step.FadeFilledGrid = true;
    }
    state.FirstRenderPass = false;
    state.IsFinished = false;
    return step;
}

int ScoreGraphLength(int pointCount, int quantum)
{
    if (quantum < 1)
        return 0;
    int length = quantum * QuarterCount;
    // Rounds the excess up to whole overtimes: with a quantum of 12, 49 to 53 points give 53 and
    // 54 points give 58.
    if (pointCount > length)
        length += ((pointCount - length - 1) / SingleOvertimeMinuteCount + 1) * SingleOvertimeMinuteCount;
    return length;
}

ScoreGraphGeometry ComputeScoreGraph(const QList<int>& values, int quantum, std::optional<int> maxStreak,
                                     double graphWidth, double homeHeight, double awayHeight)
{
    ScoreGraphGeometry geometry;
    const int count = static_cast<int>(values.size());
    const int length = ScoreGraphLength(count, quantum);
    if (count == 0 || length == 0)
        return geometry;
    geometry.Length = length;
    const double step = graphWidth / length;
    // Without a usable scale every point stays on its base line instead of dividing by zero.
    const double scale = maxStreak && *maxStreak > 0 ? 1.0 / *maxStreak : 0.0;
    const bool overtime = count > quantum * QuarterCount;

    // Each outline starts two pixels outside its base line, below for home and above for away, and
    // is closed along that same edge at the end.
    geometry.HomePolygon = { QPointF(0, homeHeight + 2), QPointF(0, homeHeight) };
    geometry.AwayPolygon = { QPointF(0, -2), QPointF(0, 0) };
    for (int k = 1; k <= length; ++k) {
        const double x = k * step;
        // The loop runs on past the last value so that quarter lines still ahead get their
        // positions.
        if (k <= count) {
            const double value = values.at(k - 1);
            // Y grows downwards, hence the negated value. With height 50 and a streak of 10, a
            // value of 10 lands at 50 - 48 = 2, leaving two pixels at the top.
            geometry.HomePolygon.append(QPointF(x, homeHeight + (homeHeight - 2) * (-value) * scale));
            geometry.AwayPolygon.append(QPointF(x, (awayHeight - 2) * (-value) * scale));
        }
        if (k % quantum == 0) {
            const int quarter = k / quantum;
            if (quarter >= 1 && quarter <= 3)
                geometry.QuarterLines[static_cast<size_t>(quarter - 1)] = x;
            else if (quarter == 4 && overtime)
                geometry.QuarterLines[3] = x;
        }
    }
    // The outline drops back at the last value's x, not at the graph's right end, so the unplayed
    // part stays empty.
    const double lastHomeX = geometry.HomePolygon.last().x();
    geometry.HomePolygon.append(QPointF(lastHomeX, homeHeight + 2));
    geometry.HomePolygon.append(QPointF(0, homeHeight + 2));
    const double lastAwayX = geometry.AwayPolygon.last().x();
    geometry.AwayPolygon.append(QPointF(lastAwayX, -2));
    geometry.AwayPolygon.append(QPointF(0, -2));
    // The length is never below the count, so this cannot turn negative; 30 values on a 48-minute
    // axis leave 0.375.
    geometry.RestFraction = 1.0 - static_cast<double>(count) / length;
    return geometry;
}

} // namespace Qorvalynx::Views::Details
