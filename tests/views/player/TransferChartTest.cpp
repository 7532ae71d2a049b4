/*
 * Checks the rules that turn a player's transfer history into a chart, by calling plain functions
 * on hand-made moves with no view or window. The data runs one way: ChartTransfers filters and
 * orders the moves, Columns gives them time weights, ColumnWidths turns weights into pixels, and
 * ScaleFees with LinePoints places the fee line over those columns. The current day is passed in
 * as a timestamp, so results do not depend on the clock.
 */
#include "views/player/TransferChart.h"

#include "foundation/resources/Constants.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace Qorvalynx::Views;
using namespace Qt::StringLiterals;
namespace Rules = Qorvalynx::Views::TransferChartRules;

namespace {

// Midnight in UTC keeps the gap between two dates a whole multiple of 86,400 seconds, so weights
// can be compared exactly.
qint64 Utc(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

// The defaults make a move that ChartTransfers keeps. The picture address is filled in for club 0
// too, so an empty logo in a column comes from the rule and not from missing input.
Rules::Transfer Move(qint64 timestamp, qint64 fee, int type = 3, int teamId = 1)
{
    return { timestamp, fee, type, teamId, u"https://img.example/team/%1.png"_s.arg(teamId) };
}

} // namespace

TEST(TransferChartRulesTest, ColumnsRunOldestFirstWithWeightsOfTheTimeSpentAndMinimumWidths)
{
    const qint64 today = Utc(2017, 1, 1);
    // The history comes newest first.
    const auto chart = Rules::ChartTransfers({ Move(Utc(2016, 1, 1), 5, 3, 2), Move(Utc(2014, 1, 1), 1, 3, 0) }, today);
    ASSERT_EQ(chart.size(), 2);
    EXPECT_EQ(chart[0].Timestamp, Utc(2014, 1, 1));

    const auto columns = Rules::Columns(chart, today);
    ASSERT_EQ(columns.size(), 2);
    // A column weighs the seconds until the next move: 730 days times 86,400 is 63,072,000. The
    // last one runs until today, here the 366 days of 2016.
    EXPECT_EQ(columns[0].Weight, 63'072'000.0);
    EXPECT_EQ(columns[1].Weight, 31'622'400.0);
    EXPECT_EQ(columns[0].MinWidth, 4.0);
    EXPECT_EQ(columns[1].MinWidth, 26.0);
    EXPECT_EQ(columns[0].Background.Key, Qorvalynx::Resources::Constants::QorvalynxBlackE0Brush().Key);
    EXPECT_EQ(columns[1].Background.Key, Qorvalynx::Resources::Constants::QorvalynxTransparentBrush().Key);
    EXPECT_TRUE(columns[0].LogoUri.isEmpty()) << "a club without a positive id has no logo";
    EXPECT_FALSE(columns[1].LogoUri.isEmpty());

    // Two moves on one day: a column of no weight that keeps its minimum width.
    const auto sameDay = Rules::Columns({ Move(Utc(2015, 7, 1), 0), Move(Utc(2015, 7, 1), 0), Move(Utc(2016, 7, 1), 0) }, today);
    // Columns is called without ChartTransfers here, so it gets the moves exactly as listed. The
    // first gap is zero seconds, and the other two columns share the remaining 296 pixels.
    EXPECT_EQ(sameDay[0].Weight, 0.0);
    const auto widths = Rules::ColumnWidths(sameDay, 300);
    EXPECT_DOUBLE_EQ(widths[0], 4.0);
    EXPECT_NEAR(widths[0] + widths[1] + widths[2], 300.0, 1e-9);

    // A history out of order gives no negative width.
    const auto unordered = Rules::Columns({ Move(Utc(2016, 1, 1), 0), Move(Utc(2015, 1, 1), 0) }, today);
    // The second move is a year before the first, so the raw difference is negative and has to be
    // clamped to zero.
    EXPECT_EQ(unordered[0].Weight, 0.0);
}

TEST(TransferChartRulesTest, AHistoryDeliveredOldestFirstStillRunsByDateAcrossTheWidth)
{
    const qint64 today = Utc(2026, 12, 19);
    // Oldest first, the newest move the dearest: it keeps its place at the right, with its own
    // column and crest, and the line spans the time axis.
    const auto chart = Rules::ChartTransfers({ Move(Utc(2019, 8, 1), 2'000'000, 3, 7), Move(Utc(2022, 1, 15), 5'000'000, 3, 8),
                                               Move(Utc(2025, 7, 1), 19'750'000, 3, 9) },
                                             today);
    ASSERT_EQ(chart.size(), 3);
    EXPECT_EQ(chart[0].Timestamp, Utc(2019, 8, 1));
    EXPECT_EQ(chart[2].Fee, 19'750'000);
    const auto columns = Rules::Columns(chart, today);
    for (const auto& column : columns)
        EXPECT_GT(column.Weight, 0.0);
    // The gaps are 898, 1263 and 536 days, which gives about 133, 187 and 79 of the 400 pixels,
    // all above the 24 a logo needs.
    const auto widths = Rules::ColumnWidths(columns, 400);
    for (double width : widths)
        EXPECT_TRUE(Rules::ShowsLogo(width)) << width;
    const auto scale = Rules::ScaleFees({ 2'000'000, 5'000'000, 19'750'000 }, 0, 103);
    const auto points = Rules::LinePoints(widths, scale.Fees, 103);
    ASSERT_EQ(points.size(), 3);
    // The last point sits at the left edge of its column, about 133 + 187 = 320.
    EXPECT_GT(points[2].x(), 200.0);
    EXPECT_DOUBLE_EQ(points[2].y(), 1.5) << "the dearest move at the top";
}

TEST(TransferChartRulesTest, FutureMovesAndEndsOfCareerStayOffTheChart)
{
    const qint64 today = Utc(2024, 3, 1);
    // The first move lies after today. The second has type 4 and lies in the past, so its date
    // alone would not remove it. The last falls exactly on today, and that limit is inclusive.
    const auto chart = Rules::ChartTransfers({ Move(Utc(2024, 7, 1), 0, 1), Move(Utc(2023, 7, 1), 0, 4), Move(Utc(2020, 7, 1), 9, 3),
                                               Move(today, 7, 2) },
                                             today);
    ASSERT_EQ(chart.size(), 2);
    EXPECT_EQ(chart[0].Fee, 9);
    EXPECT_EQ(chart[1].Timestamp, today);
    EXPECT_TRUE(Rules::Columns(Rules::ChartTransfers({}, today), today).isEmpty());
    EXPECT_TRUE(Rules::ColumnWidths({}, 300).isEmpty());
    EXPECT_TRUE(Rules::LinePoints({}, {}, 100).isEmpty());
}

TEST(TransferChartRulesTest, StarWidthsShareTheRestInProportionAfterTheMinimums)
{
    QList<Rules::Column> columns(3);
    columns[0].Weight = 2;
    columns[1].Weight = 1;
    columns[2].Weight = 0.001;
    columns[2].MinWidth = 26;
    // The third column's share of 326 is far below 26, so it is fixed at its minimum first; the
    // other 300 pixels then split 2 to 1.
    const auto widths = Rules::ColumnWidths(columns, 326);
    EXPECT_DOUBLE_EQ(widths[2], 26.0);
    EXPECT_NEAR(widths[0], 200.0, 1e-3);
    EXPECT_NEAR(widths[1], 100.0, 1e-3);
    // The minimums win over the available width, so the columns may add up to more than the chart
    // has.
    for (double width : Rules::ColumnWidths(columns, 10))
        EXPECT_GE(width, 4.0) << "a narrow chart still keeps every minimum";
}

TEST(TransferChartRulesTest, FeesScaleBetweenTheLowestFeeAndTheHighestValue)
{
    // Heights are measured up from the base line, while the two centres are measured from the
    // bottom of the chart. An empty centre means that this axis line is not drawn.
    struct Case
    {
        const char* name;
        QList<double> fees;
        double current;
        QList<double> expectedHeights;
        std::optional<double> highestCentre;
        std::optional<double> currentCentre;
    };
    // The lowest fee maps to 0 and the larger of highest fee and market value to 100, which is the
    // height of 103 less 3. In the first case 15 of 20 million gives 75, and 1.5 more gives the
    // centre 76.5. Without a spread there is nothing to scale, and a market value of 0 counts as
    // none.
    const Case cases[] = {
        { "current below the highest fee", { 0, 5'000'000, 20'000'000 }, 15'000'000, { 0, 25, 100 }, 101.5, 76.5 },
        { "flat history", { 3'000'000, 3'000'000 }, 1'000'000, { 0, 0 }, std::nullopt, std::nullopt },
        { "no market value", { 10'000'000, 30'000'000 }, 0, { 0, 100 }, 101.5, std::nullopt },
        { "market value above every fee", { 0, 10'000'000 }, 20'000'000, { 0, 50 }, 51.5, 101.5 },
    };
    const double height = 103;
    for (const auto& c : cases) {
        const auto scale = Rules::ScaleFees(c.fees, c.current, height);
        ASSERT_EQ(scale.Fees.size(), c.expectedHeights.size()) << c.name;
        for (qsizetype i = 0; i < scale.Fees.size(); ++i)
            EXPECT_NEAR(scale.Fees[i], c.expectedHeights[i], 1e-9) << c.name;
        // A line of thickness 1 centred at bottom + 0.5.
        const auto highest = Rules::AxisBottom(scale.Highest, 1);
        const auto current = Rules::AxisBottom(scale.Current, 1);
        EXPECT_EQ(highest.has_value(), c.highestCentre.has_value()) << c.name;
        EXPECT_EQ(current.has_value(), c.currentCentre.has_value()) << c.name;
        if (highest && c.highestCentre) {
            EXPECT_NEAR(*highest + 0.5, *c.highestCentre, 1e-9) << c.name;
        }
        if (current && c.currentCentre) {
            EXPECT_NEAR(*current + 0.5, *c.currentCentre, 1e-9) << c.name;
        }
    }
    EXPECT_DOUBLE_EQ(Rules::BaseAxisBottom(1) + 0.5, 1.5);

    const auto scale = Rules::ScaleFees({ 0, 5'000'000, 20'000'000 }, 15'000'000, height);
    const auto points = Rules::LinePoints({ 50, 30, 40 }, scale.Fees, height);
    ASSERT_EQ(points.size(), 3);
    // Each x is the sum of the widths before it, and y counts down from the top: 103 - 0 - 1.5 =
    // 101.5, then 103 - 25 - 1.5 = 76.5.
    EXPECT_EQ(points[0], QPointF(0, 101.5));
    EXPECT_EQ(points[1], QPointF(50, 76.5));
    EXPECT_EQ(points[2], QPointF(80, 1.5));
    // The margin is every width but the last, 50 + 30, so it meets the last point of the line.
    EXPECT_DOUBLE_EQ(Rules::EndYearLeftMargin({ 50, 30, 40 }), 80.0);
    EXPECT_FALSE(Rules::ShowsLogo(23.9));
    EXPECT_TRUE(Rules::ShowsLogo(24));
}
