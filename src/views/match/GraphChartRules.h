#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The drawing rules of the two match graphs of the details tab, kept apart from the items that
// draw them: which columns exist, how tall a bar is, where the progress line and the status label
// sit, and the outline of the score graph.
namespace Qorvalynx::Views::Details {

// ---- live form (minute-by-minute pressure) ----

// The end-of-period marker minutes of the live form data.
inline constexpr double FirstHalfMarker = 45.5;
inline constexpr double SecondHalfMarker = 90.5;
inline constexpr double FirstExtraTimeMarker = 105.5;
inline constexpr double SecondExtraTimeMarker = 120.5;
// The width the progress line leaves at the right end of the live form graph.
inline constexpr double LiveFormLineInset = 0.667;
// The same for the score graph.
inline constexpr double ScoreGraphLineInset = 0.5;

struct LiveFormMarkers
{
    bool FirstHalf = false;
    bool SecondHalf = false;
    bool FirstExtraTime = false;
    bool SecondExtraTime = false;
};

// A point is the marker for m when its minute is within 0.1 of m.
bool IsMarkerMinute(double minute, double marker);
LiveFormMarkers FindLiveFormMarkers(const QList<QPointF>& points);

// Adds the columns of one half: 45 minutes (1..45, or 46..90 in the second half) when the half has
// none yet, then the marker column (45.5 or 90.5) once the marker is known. Columns are never
// removed or rebuilt.
void ExtendHalfColumns(std::vector<double>& minutes, bool hasMarker, bool isSecondHalf);
// Adds the extra-time columns: 91..105, the 105.5 marker when known, 106..120, the 120.5 marker.
void ExtendExtraTimeColumns(std::vector<double>& minutes, bool hasFirstMarker, bool hasSecondMarker);

// Whether the data reaches beyond regular time: N points, the regular markers among them.
bool IsBeyondRegularTime(int pointCount, const LiveFormMarkers& markers);
// Whether the first half is complete (the half-time label turns green).
bool IsFirstHalfComplete(const QString& statusDescription, int pointCount, const LiveFormMarkers& markers);

// The scale of the upper and lower bar of a value: 100 fills the upper bar, -100 the lower one.
struct BarScale
{
    double Up = 0;
    double Down = 0;
};
BarScale LiveFormBarScale(double value);
// A bar is animated only when its value moved by more than 0.001.
bool IsBarValueChanged(double value, double lastValue);

// The share of the graph not yet played: 1 - N / C, or for the second half after a first-half
// marker (C = 91) 0.5 - (N - 46) / 90. No columns: the whole graph is unplayed.
double LiveFormRestFraction(int pointCount, int columnCount, bool hasFirstHalfMarker);

// ---- shared by both graphs ----

// The position of the current-minute line in a graph of the given width.
double ProgressLineX(double graphWidth, double restFraction, double inset);
// The left edge of the status label centred on the line, kept inside the graph.
double StatusLabelX(double lineX, double graphWidth, double labelWidth);

// What a redraw does about a finished match. The state starts with both flags set.
struct FinishState
{
    bool FirstRenderPass = true;
    bool IsFinished = true;
};
struct FinishStep
{
    bool FadeUnfilledGrid = false;
    bool FadeFilledGrid = false;
    bool FadeVerticalLinesGrid = false;
    // False: the match was finished at the first draw; the progress line is never shown.
    bool ShowProgress = true;
};
// hasVerticalLines: the score graph, whose quarter lines fade in with the grids.
FinishStep ApplyFinishRule(FinishState& state, bool isFinished, bool hasVerticalLines);

// ---- basketball score graph ----

inline constexpr int QuarterCount = 4;
inline constexpr int SingleOvertimeMinuteCount = 5;

// Minutes on the horizontal axis: four quarters, grown by whole 5-minute overtimes when the data
// runs longer. A quantum below 1 gives 0 (nothing to draw).
int ScoreGraphLength(int pointCount, int quantum);

struct ScoreGraphGeometry
{
    int Length = 0;
    QList<QPointF> HomePolygon;
    QList<QPointF> AwayPolygon;
    // The x of the lines after the first, second and third quarter and after regular time (only in
    // overtime); none for a line that is hidden.
    std::array<std::optional<double>, 4> QuarterLines;
    double RestFraction = 1;
};

// The two polygons and the quarter lines for the values in list order (the i-th value at minute
// i + 1). A missing or non-positive maxStreak draws every point on its base line. Empty values or a
// quantum below 1 give an empty geometry.
ScoreGraphGeometry ComputeScoreGraph(const QList<int>& values, int quantum, std::optional<int> maxStreak,
                                     double graphWidth, double homeHeight, double awayHeight);

} // namespace Qorvalynx::Views::Details
