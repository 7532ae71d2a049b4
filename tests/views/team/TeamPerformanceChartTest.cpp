/*
 * Checks the arithmetic behind the team performance chart and the league info tiles without
 * showing either. The tests call the functions with literal numbers, so an expected height, offset
 * or width can be worked out by hand. One chart object is made as well, to check that the loosely
 * typed list a view model hands over goes through the same steps as typed points.
 */
#include "views/team/TeamPerformanceChart.h"
#include "views/competition/LeagueDetailsTabHandlers.h"

#include "foundation/resources/Constants.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qorvalynx::Resources::Constants;
using namespace Qorvalynx::Views::Other::TeamDetails;
using Qorvalynx::Views::Tabs::LeagueDetailsTabHandlers;

TEST(TeamPerformanceChartTest, BarsGrowUpForPointsAndDownOtherwiseAndDrawsAreGreyEitherWay)
{
    // Points 3, -1 (a draw) and 0 in a 100 pixel grid: the larger extreme (3) fills half of it.
    const QList<PerformancePoint> points { { 3, u"W"_s }, { -1, u"D"_s }, { 0, u"L"_s } };
    // One point is worth 50 / 3 pixels here, so the draw at -1 comes out 16.67 pixels high. The
    // height carries no sign; the direction is told by GrowsUp and Row.
    const auto bars = TeamPerformanceChart::Bars(points, 100, -1, 3);
    ASSERT_EQ(bars.size(), 3);
    EXPECT_TRUE(bars[0].GrowsUp);
    EXPECT_EQ(bars[0].Row, 0);
    EXPECT_DOUBLE_EQ(bars[0].Height, 50);
    EXPECT_EQ(bars[0].Fill, Constants::QorvalynxGreenCBrush());
    EXPECT_FALSE(bars[1].GrowsUp) << "a draw with negative points is still drawn downwards";
    EXPECT_EQ(bars[1].Row, 2);
    EXPECT_DOUBLE_EQ(bars[1].Height, 50.0 / 3);
    EXPECT_EQ(bars[1].Fill, Constants::QorvalynxBlack80Brush());
    // Zero counts as not growing up, so the test for an upward bar is strictly greater than zero.
    EXPECT_FALSE(bars[2].GrowsUp);
    EXPECT_DOUBLE_EQ(bars[2].Height, 0);
    EXPECT_EQ(bars[2].Fill, Constants::QorvalynxRed2Brush());

    // A deeper minimum sets the scale; a positive draw is grey and points up.
    const auto lows = TeamPerformanceChart::Bars({ { 1, u"D"_s }, { -4, u"L"_s } }, 80, -4, 1);
    // Half of 80 pixels over a depth of 4 gives 10 pixels a point: 1 becomes 10 and -4 becomes 40.
    EXPECT_DOUBLE_EQ(lows[0].Height, 10);
    EXPECT_TRUE(lows[0].GrowsUp);
    EXPECT_EQ(lows[0].Fill, Constants::QorvalynxBlack80Brush());
    EXPECT_DOUBLE_EQ(lows[1].Height, 40);
}

TEST(TeamPerformanceChartTest, AllZeroPointsGiveFlatBarsInsteadOfNotANumber)
{
    // With both extremes at zero a plain division would divide by zero, and zero times infinity is
    // not a number.
    EXPECT_EQ(TeamPerformanceChart::ScaleFactor(100, 0, 0), 0);
    const auto bars = TeamPerformanceChart::Bars({ { 0, u"D"_s }, { 0, u"L"_s } }, 100, 0, 0);
    for (const auto& bar : bars)
        EXPECT_EQ(bar.Height, 0);
    EXPECT_TRUE(TeamPerformanceChart::Bars({}, 100, 0, 0).isEmpty());
}

TEST(TeamPerformanceChartTest, TheFormLineRunsTheTotalAndTheZeroAxisSitsAtZero)
{
    struct Case
    {
        QList<double> points;
        QList<double> sums;
        ZeroAxisPlacement axis;
    };
    const QList<Case> cases {
        { { 1, 2, 0 }, { 1, 3, 3 }, { true, 0 } },     // never below zero: at the bottom
        { { -1, -2, 3 }, { -1, -3, 0 }, { false, 0 } }, // never above zero: at the top
        { { -2, 8 }, { -2, 6 }, { true, 25 } },         // -2 to 6 in 100 pixels: 25 from the bottom
        { {}, {}, { true, 0 } },                        // no matches: an empty line on the bottom axis
    };
    for (const auto& c : cases) {
        QList<PerformancePoint> points;
        for (double value : c.points)
            points.append({ value, u"W"_s });
        const auto line = TeamPerformanceChart::BuildFormLine(points);
        EXPECT_EQ(line.Values, c.sums);
        // The axis is placed by the running sums, not by the points: 2 / (6 + 2) of 100 pixels is
        // 25, while the points' own range of -2 to 8 would give 20.
        EXPECT_EQ(TeamPerformanceChart::PlaceZeroAxis(line, 100), c.axis) << c.points.size();
    }
}

TEST(TeamPerformanceChartTest, TheViewModelsListReadsAsPoints)
{
    const QVariantList performances { QVariantMap { { u"Points"_s, 2.5 }, { u"WinFlag"_s, u"D"_s } }, QVariant(u"junk"_s) };
    const auto points = TeamPerformanceChart::PointsFrom(performances);
    ASSERT_EQ(points.size(), 2);
    // The junk entry is not a map, yet it stays in the list as a point of zero, so indexes keep
    // matching the source list.
    EXPECT_EQ(points[0].Points, 2.5);
    EXPECT_TRUE(points[0].IsDraw());
    EXPECT_EQ(points[1].Points, 0);
    TeamPerformanceChart chart;
    const auto bars = chart.barsFor(performances, 100, 0, 2.5);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0].toMap().value(u"brushKey"_s).toString(), u"QorvalynxBlack80Brush"_s);
    EXPECT_EQ(chart.formValuesFor(performances), (QVariantList { 2.5, 2.5 }));
}

TEST(LeagueInfoTileWidthTest, OneFactFillsTheRowTwoOrFourSitTwoToARowOtherwiseThree)
{
    struct Case
    {
        qsizetype count;
        double width;
        int expected;
    };
    // Widths are rounded down: 301.9 / 3 is 100.63 and gives 100, as three tiles of 101 would not
    // fit the row. A count of zero is treated like two.
    const Case cases[] = {
        { 1, 300, 300 }, { 2, 300, 150 }, { 4, 300, 150 }, { 0, 300, 150 },
        { 3, 301.9, 100 }, { 5, 300, 100 }, { 7, 301, 100 }, { 1, 0, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeagueDetailsTabHandlers::TileWidth(c.count, c.width), c.expected) << c.count << " " << c.width;
}
