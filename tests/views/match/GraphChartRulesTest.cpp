/*
 * Pins down the arithmetic behind two match graphs, one drawn as bars per minute and one as a
 * score outline, and then the chart states that use it. The rule tests pass plain numbers and
 * compare columns, fractions and polygon points; the chart tests feed RefreshView and read the
 * results back as properties. Both graphs share the idea of a rest fraction, the part of the width
 * not yet played, from which the progress line gets its place. Chart states and FinishState
 * remember earlier calls, so the order of calls inside those tests matters.
 */
#include "views/match/GraphChartRules.h"
#include "views/match/GraphChartState.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace Qorvalynx::Views::Details;

namespace {

// Both ends are included, so (1, 30) gives 30 points and the point for minute m sits at index m -
// fromMinute. The default value of 10 shows up later as a bar scale of 0.1.
QList<QPointF> LiveFormPoints(int fromMinute, int toMinute, double value = 10)
{
    QList<QPointF> points;
    for (int minute = fromMinute; minute <= toMinute; ++minute)
        points.append(QPointF(minute, value));
    return points;
}

} // namespace

TEST(LiveFormRulesTest, ColumnsGrowOnceAndMarkersJoinWhenKnown)
{
    std::vector<double> first;
    // The first flag adds the marker column and the second one selects the second half. The same
    // vector is passed again and again, because the function adds to what is already there: 45
    // columns, then 46 with the marker at 45.5, then still 46.
    ExtendHalfColumns(first, false, false);
    ASSERT_EQ(first.size(), 45u);
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(first.back(), 45);
    ExtendHalfColumns(first, true, false);
    ASSERT_EQ(first.size(), 46u);
    EXPECT_EQ(first.back(), 45.5);
    ExtendHalfColumns(first, true, false); // the marker column is added once
    EXPECT_EQ(first.size(), 46u);

    std::vector<double> second;
    ExtendHalfColumns(second, true, true);
    ASSERT_EQ(second.size(), 46u);
    EXPECT_EQ(second.front(), 46);
    EXPECT_EQ(second[44], 90);
    EXPECT_EQ(second.back(), 90.5);

    std::vector<double> extra;
    ExtendExtraTimeColumns(extra, false, false);
    ASSERT_EQ(extra.size(), 30u);
    EXPECT_EQ(extra.front(), 91);
    EXPECT_EQ(extra[14], 105);
    EXPECT_EQ(extra[15], 106);
    EXPECT_EQ(extra.back(), 120);
    // The first extra-time marker arrives after both halves were built: it is not squeezed in.
    ExtendExtraTimeColumns(extra, true, true);
    EXPECT_EQ(extra.size(), 31u);
    EXPECT_EQ(extra.back(), 120.5);

    std::vector<double> extraWithMarker;
    ExtendExtraTimeColumns(extraWithMarker, true, false);
    // With the marker known from the start there are 15 + 1 + 15 = 31 columns, and 105.5 takes
    // index 15. That moves minute 106 to index 16, whereas it sits at index 15 in the vector built
    // without the marker.
    ASSERT_EQ(extraWithMarker.size(), 31u);
    EXPECT_EQ(extraWithMarker[15], 105.5);
    EXPECT_EQ(extraWithMarker[16], 106);
}

TEST(LiveFormRulesTest, MarkersBarsAndExtraTime)
{
    // Markers are matched with a tolerance around the half minute: 45.55 and 90.45 are both 0.05
    // away from 45.5 and 90.5 and count. No point lies near 120.5, so the last flag stays false as
    // well.
    const auto markers = FindLiveFormMarkers({ QPointF(45.55, 0), QPointF(90.45, 0), QPointF(105.7, 0) });
    EXPECT_TRUE(markers.FirstHalf);
    EXPECT_TRUE(markers.SecondHalf);
    EXPECT_FALSE(markers.FirstExtraTime); // 0.2 away
    EXPECT_FALSE(markers.SecondExtraTime);

    // A value is a percentage whose sign picks the direction: -40 gives Down = 40 / 100 = 0.4 and
    // leaves Up at 0. Zero draws neither bar.
    const struct
    {
        double value;
        double up;
        double down;
    } bars[] = { { 100, 1, 0 }, { -40, 0, 0.4 }, { 0, 0, 0 }, { 25, 0.25, 0 } };
    for (const auto& bar : bars) {
        const BarScale scale = LiveFormBarScale(bar.value);
        EXPECT_DOUBLE_EQ(scale.Up, bar.up) << bar.value;
        EXPECT_DOUBLE_EQ(scale.Down, bar.down) << bar.value;
    }
    // Differences as small as 0.0005 count as equal, so a bar is not treated as changed because of
    // rounding noise, while 0.01 already is a change.
    EXPECT_FALSE(IsBarValueChanged(10.0005, 10));
    EXPECT_TRUE(IsBarValueChanged(10.01, 10));

    const LiveFormMarkers none;
    LiveFormMarkers first;
    first.FirstHalf = true;
    LiveFormMarkers both = first;
    both.SecondHalf = true;
    // The first argument counts points, not minutes. Each half marker found takes one point of its
    // own, so the last count inside regular time moves from 90 to 91 and then to 92.
    EXPECT_FALSE(IsBeyondRegularTime(90, none));
    EXPECT_TRUE(IsBeyondRegularTime(91, none));
    EXPECT_FALSE(IsBeyondRegularTime(91, first));
    EXPECT_TRUE(IsBeyondRegularTime(92, first));
    EXPECT_FALSE(IsBeyondRegularTime(92, both));
    EXPECT_TRUE(IsBeyondRegularTime(93, both));

    // The half-time status is enough by itself, even with 10 points. Otherwise the count decides:
    // 46 points complete the half when one of them is the marker, but without a marker 46 are not
    // enough and 47 are.
    EXPECT_TRUE(IsFirstHalfComplete(QStringLiteral("HT"), 10, none));
    EXPECT_FALSE(IsFirstHalfComplete(QStringLiteral("45'"), 45, none));
    EXPECT_TRUE(IsFirstHalfComplete(QStringLiteral("45'"), 46, first));
    EXPECT_FALSE(IsFirstHalfComplete(QStringLiteral("45'"), 46, none));
    EXPECT_TRUE(IsFirstHalfComplete(QString(), 47, none));
}

TEST(LiveFormRulesTest, ProgressLineAndStatusLabelStayInsideTheGraph)
{
    // Arguments are the points played, the columns in total and whether the first-half marker is
    // among them. The marker must not count as playing time: 46 of 91 becomes 45 of 90, which
    // leaves 0.5, and 91 of 91 leaves 0.
    EXPECT_DOUBLE_EQ(LiveFormRestFraction(30, 90, false), 1.0 - 30.0 / 90.0);
    EXPECT_DOUBLE_EQ(LiveFormRestFraction(46, 91, true), 0.5); // half time after the first-half marker
    EXPECT_DOUBLE_EQ(LiveFormRestFraction(91, 91, true), 0.5 - 45.0 / 90.0);
    EXPECT_DOUBLE_EQ(LiveFormRestFraction(5, 0, false), 1); // no columns: nothing played, no division by zero

    // The expected values fit an inset taken off the width before the played share is applied: 900
    // * 0.5 = 450, and 400 * 1 = 400 when nothing is left to play.
    EXPECT_DOUBLE_EQ(ProgressLineX(900.667, 0.5, LiveFormLineInset), 450);
    EXPECT_DOUBLE_EQ(ProgressLineX(400.5, 0, ScoreGraphLineInset), 400);

    // A 40 px label on a 400 px graph.
    EXPECT_DOUBLE_EQ(StatusLabelX(10, 400, 40), 0);
    // The label is centred on the line and then kept within the graph. At 395 the centred place
    // would be 375, which is limited to 400 - 40 = 360; at 200 it is simply 200 - 20 = 180.
    EXPECT_DOUBLE_EQ(StatusLabelX(395, 400, 40), 360);
    EXPECT_DOUBLE_EQ(StatusLabelX(200, 400, 40), 180);
    EXPECT_DOUBLE_EQ(StatusLabelX(20, 400, 40), 0);
}

TEST(GraphFinishRuleTest, FinishedAtFirstDrawFadesInAndNeverShowsProgress)
{
    // The state carries the memory of the first draw, which is why the same arguments give a fade
    // once and none on the next call. Each chart needs a FinishState of its own, or the second
    // chart would lose its fade.
    FinishState finished;
    FinishStep step = ApplyFinishRule(finished, true, true);
    EXPECT_TRUE(step.FadeUnfilledGrid);
    EXPECT_TRUE(step.FadeFilledGrid);
    EXPECT_TRUE(step.FadeVerticalLinesGrid);
    EXPECT_FALSE(step.ShowProgress);
    step = ApplyFinishRule(finished, true, true);
    EXPECT_FALSE(step.FadeFilledGrid);
    EXPECT_FALSE(step.ShowProgress);

    // Live at the first draw: the filled grid fades in (not the unfilled one) and progress shows,
    // also on the redraw after the final whistle.
    FinishState live;
    step = ApplyFinishRule(live, false, false);
    EXPECT_FALSE(step.FadeUnfilledGrid);
    EXPECT_TRUE(step.FadeFilledGrid);
    EXPECT_FALSE(step.FadeVerticalLinesGrid);
    EXPECT_TRUE(step.ShowProgress);
    step = ApplyFinishRule(live, true, false);
    EXPECT_FALSE(step.FadeFilledGrid);
    EXPECT_TRUE(step.ShowProgress);
}

TEST(LiveFormChartStateTest, FirstDrawSetsBarsWithoutAnimationAndEmptyDataChangesNothing)
{
    LiveFormChartState chart;
    chart.SetGraphWidth(900.667);
    // An empty refresh creates no columns and does not use up the first draw: the refresh with
    // data that follows still sets its bars without animation.
    chart.RefreshView({}, QString(), false);
    EXPECT_EQ(chart.FirstHalf()->Count(), 0);
    EXPECT_FALSE(chart.ProgressVisible());

    auto points = LiveFormPoints(1, 30);
    // Index 4 is minute 5, so the negative value must turn up as Down at row 4 of the first half.
    points[4].setY(-40);
    chart.RefreshView(points, QStringLiteral("30'"), false);
    EXPECT_EQ(chart.FirstHalf()->Count(), 45);
    // The second half gets its columns at once although only 30 minutes are played. The graph
    // therefore spans 90 columns from the start, and the progress line stands at a third of it.
    EXPECT_EQ(chart.SecondHalf()->Count(), 45);
    EXPECT_EQ(chart.ExtraTime()->Count(), 0);
    EXPECT_FALSE(chart.AnimateBars());
    EXPECT_DOUBLE_EQ(chart.FirstHalf()->ScaleAt(0).Up, 0.1);
    EXPECT_DOUBLE_EQ(chart.FirstHalf()->ScaleAt(4).Down, 0.4);
    EXPECT_DOUBLE_EQ(chart.FirstHalf()->ScaleAt(40).Up, 0); // not played yet
    EXPECT_TRUE(chart.ProgressVisible());
    EXPECT_DOUBLE_EQ(chart.RestFraction(), 1.0 - 30.0 / 90.0);
    EXPECT_NEAR(chart.LineX(), 300, 1e-9);
    EXPECT_TRUE(chart.FilledGridShown());
    EXPECT_FALSE(chart.UnfilledGridShown());

    points = LiveFormPoints(1, 45);
    // The marker point makes 46 points and adds a 46th column to the first half. The rest fraction
    // is still exactly one half, since the marker is left out of the playing time.
    points.append(QPointF(45.5, 0));
    chart.RefreshView(points, QStringLiteral("HT"), false);
    EXPECT_TRUE(chart.AnimateBars());
    EXPECT_EQ(chart.FirstHalf()->Count(), 46);
    EXPECT_DOUBLE_EQ(chart.RestFraction(), 0.5);
    EXPECT_FALSE(chart.StatusVisible());
    EXPECT_TRUE(chart.FirstHalfComplete());

    // 91 points without markers open extra time.
    LiveFormChartState extra;
    extra.RefreshView(LiveFormPoints(1, 91), QString(), false);
    // The 91st point belongs to row 0 of extra time, which is minute 91; all 30 columns appear as
    // soon as that one point exists.
    EXPECT_EQ(extra.ExtraTime()->Count(), 30);
    EXPECT_DOUBLE_EQ(extra.ExtraTime()->ScaleAt(0).Up, 0.1);
}

TEST(ScoreGraphRulesTest, LengthGrowsByWholeOvertimes)
{
    // Regular time is four quanta, and anything beyond it is rounded up to whole overtimes of 5:
    // 49 points with quantum 12 give 48 + 5 = 53, and 54 give 58. A quantum of zero or less gives
    // length 0.
    const struct
    {
        int points;
        int quantum;
        int length;
    } cases[] = { { 30, 12, 48 }, { 48, 12, 48 }, { 49, 12, 53 }, { 50, 12, 53 }, { 53, 12, 53 }, { 54, 12, 58 },
                  { 1, 10, 40 }, { 10, 0, 0 }, { 10, -3, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreGraphLength(c.points, c.quantum), c.length) << c.points << " points, quantum " << c.quantum;
}

TEST(ScoreGraphRulesTest, PolygonsAndQuarterLines)
{
    // Quantum 12, 30 points on a 480 px graph: 10 px per minute.
    QList<int> values(30, 0);
    values[0] = 5;  // a lead equal to the scale
    values[1] = -5; // the away side by the same
    values[2] = 2;
    const auto geometry = ComputeScoreGraph(values, 12, 5, 480, 52, 42);
    EXPECT_EQ(geometry.Length, 48);
    // Two points open the outline, each value adds one, and two points close it. Value i is
    // therefore at index i + 2 with x = (i + 1) * 10, and both ends lie 2 px beyond the base line.
    ASSERT_EQ(geometry.HomePolygon.size(), 2 + 30 + 2);
    EXPECT_EQ(geometry.HomePolygon[0], QPointF(0, 54));
    EXPECT_EQ(geometry.HomePolygon[1], QPointF(0, 52));
    EXPECT_EQ(geometry.HomePolygon[2], QPointF(10, 2)); // 2 px below the top of the home half
    EXPECT_EQ(geometry.AwayPolygon[3], QPointF(20, 40)); // 2 px above the bottom of the away half
    EXPECT_EQ(geometry.HomePolygon[3], QPointF(20, 102)); // an away lead falls outside the home half
    // The home base line is at y = 52 and 2 px are kept free, so a lead of 2 on a scale of 5 rises
    // 50 * 2 / 5 = 20 px, to y = 32.
    EXPECT_DOUBLE_EQ(geometry.HomePolygon[4].y(), 52 - 50 * 2.0 / 5);
    EXPECT_EQ(geometry.HomePolygon[32], QPointF(300, 54)); // closed along the base line
    EXPECT_EQ(geometry.HomePolygon[33], QPointF(0, 54));
    EXPECT_EQ(geometry.AwayPolygon[32], QPointF(300, -2));
    ASSERT_TRUE(geometry.QuarterLines[0] && geometry.QuarterLines[1] && geometry.QuarterLines[2]);
    EXPECT_DOUBLE_EQ(*geometry.QuarterLines[0], 120);
    EXPECT_DOUBLE_EQ(*geometry.QuarterLines[1], 240);
    EXPECT_DOUBLE_EQ(*geometry.QuarterLines[2], 360);
    EXPECT_FALSE(geometry.QuarterLines[3]); // no overtime
    EXPECT_DOUBLE_EQ(geometry.RestFraction, 1.0 - 30.0 / 48.0);

    // Overtime: the end of regular time gets its line.
    const auto overtime = ComputeScoreGraph(QList<int>(49, 1), 12, 3, 530, 50, 50);
    // One point past regular time stretches the length to 53. On 530 px that is again 10 px per
    // minute, so regular time ends at 48 * 10 = 480.
    EXPECT_EQ(overtime.Length, 53);
    ASSERT_TRUE(overtime.QuarterLines[3]);
    EXPECT_DOUBLE_EQ(*overtime.QuarterLines[3], 480);
}

TEST(ScoreGraphRulesTest, EmptyDataAndMissingScaleDrawNothingOrFlat)
{
    EXPECT_EQ(ComputeScoreGraph({}, 12, 5, 480, 50, 50).Length, 0);
    EXPECT_TRUE(ComputeScoreGraph({}, 12, 5, 480, 50, 50).HomePolygon.isEmpty());
    EXPECT_TRUE(ComputeScoreGraph({ 1, 2 }, 0, 5, 480, 50, 50).HomePolygon.isEmpty());

    // Without a usable scale the outline stays on its base line instead of going to infinity.
    for (const std::optional<int> scale : { std::optional<int>(), std::optional<int>(0), std::optional<int>(-2) }) {
        const auto flat = ComputeScoreGraph({ 3, -3 }, 12, scale, 480, 50, 50);
        // Six points are the two opening ones, the two values and the two closing ones. The base
        // line is y = 50 for the home half and y = 0 for the away half.
        ASSERT_EQ(flat.HomePolygon.size(), 6);
        EXPECT_EQ(flat.HomePolygon[2], QPointF(10, 50));
        EXPECT_EQ(flat.AwayPolygon[3], QPointF(20, 0));
    }

    ScoreGraphChartState chart;
    chart.RefreshView({}, 12, 5, false);
    EXPECT_TRUE(chart.HomePoints().isEmpty());
    EXPECT_FALSE(chart.ProgressVisible());
    chart.SetGraphWidth(480);
    chart.RefreshView(QList<int>(24, 1), 12, 5, false);
    // The 24 values plus four outline points make 28, and 24 of 48 minutes leave a rest fraction
    // of 0.5. A quarter line that does not apply is exposed as an invalid value.
    EXPECT_EQ(chart.HomePoints().size(), 28);
    EXPECT_TRUE(chart.ProgressVisible());
    EXPECT_DOUBLE_EQ(chart.RestFraction(), 0.5);
    EXPECT_TRUE(chart.QuarterLines()[0].isValid());
    EXPECT_FALSE(chart.QuarterLines()[3].isValid());
}

// The bars of a half grow and change scale within the item-model contract; a break ends the run.
TEST(LiveFormRulesTest, ColumnsModelKeepsTheModelContract)
{
    LiveFormColumnsModel columns;
    // The tester listens to the model's signals and ends the run on the first broken rule, so it
    // has to be attached before the first change. Growing, shrinking and growing again covers row
    // changes in both directions.
    QAbstractItemModelTester tester(&columns, QAbstractItemModelTester::FailureReportingMode::Fatal);
    columns.SetMinutes({ 1, 2, 3 });
    columns.SetMinutes({ 1, 2 });
    columns.SetMinutes({ 1, 2, 3, 4, 5 });
    ASSERT_EQ(columns.Count(), 5);
    columns.SetScale(4, BarScale { 0.5, 0 });
    // Row 9 lies past the five rows. The call has to pass without upsetting the tester, and row 4
    // must keep its 0.5.
    columns.SetScale(9, BarScale { 1, 1 });
    EXPECT_EQ(columns.data(columns.index(4), LiveFormColumnsModel::UpRole).toDouble(), 0.5);
    EXPECT_EQ(columns.data(columns.index(3), LiveFormColumnsModel::MinuteRole).toDouble(), 4);
}
