/*
 * Tests the heat map from location to pixel, and the colour gradient behind it. A location adds 1
 * to one cell of a grid of 101 rows by 161 columns, a Gaussian kernel spreads the cells, and the
 * resulting values index a map of 1000 colours to give a premultiplied image. Some tests run the
 * whole chain through GenerateImage; others call one stage with numbers small enough to check by
 * hand. The expected colours come from helpers that build the same map at opacity 0.8.
 */
#include "foundation/helpers/heatmap/Gradient.h"
#include "foundation/helpers/heatmap/HeatMapCreator.h"
#include "foundation/infrastructure/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Helpers::HeatMap;

namespace {

QRgb HeatPixel(const QImage& image, int x, int y)
{
    // The cast needs a format of 32 bits per pixel; y picks the row and x the column, the reverse
    // of the grid's At(row, column).
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

QRgb PremultipliedHeatColor(const QColor& color)
{
    // The division truncates, and the exact pixel comparisons depend on that: 36 at alpha 204
    // gives 28, where rounding to the nearest would give 29.
    const int a = color.alpha();
    return qRgba(color.red() * a / 255, color.green() * a / 255, color.blue() * a / 255, a);
}

const QList<QColor>& HeatColorMap()
{
    // Built once and shared by the tests. The opacity has to equal the one GenerateImage applies,
    // or the pixel comparisons fail.
    static const QList<QColor> map = Gradient(HeatMapCreator::UsedColors(), HeatMapCreator::StartPoints()).GenerateColorMap(0.8);
    return map;
}

// Counts pixels with any bit set; a fully transparent premultiplied pixel is 0 in its colour
// channels too.
int CountHeatPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += HeatPixel(image, x, y) != 0 ? 1 : 0;
    return count;
}

} // namespace

TEST(HeatMapTest, NoLocationsGiveATransparentImageOfTheGridSize)
{
    const QImage image = HeatMapCreator::GenerateImage(QList<HeatMapPoint>(), false);
    EXPECT_EQ(image.width(), 161);
    EXPECT_EQ(image.height(), 101);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(CountHeatPixels(image), 0);
}

TEST(HeatMapTest, OneLocationPeaksAtItsCellAndFadesWithinTheKernelRadius)
{
    const QImage image = HeatMapCreator::GenerateImage(QList<HeatMapPoint> { { 50, 50 } }, false);
    // X 50 lands on column 50 * 1.6 = 80 and Y 50 on row 100 - 50. The kernel's centre is 1, so
    // the cell keeps the value 1 and takes colour 166 of the map.
    EXPECT_EQ(HeatPixel(image, 80, 50), PremultipliedHeatColor(HeatColorMap()[166]));
    // farther away the value drops towards the transparent green start of the map
    EXPECT_LT(qAlpha(HeatPixel(image, 87, 50)), qAlpha(HeatPixel(image, 80, 50)));
    EXPECT_LT(qAlpha(HeatPixel(image, 80, 57)), qAlpha(HeatPixel(image, 80, 50)));
    // At the radius of 14 the kernel is still exp(-4.5), about 0.011, which scales to index 1, an
    // entry that must not be fully transparent. One cell farther nothing is added.
    EXPECT_NE(HeatPixel(image, 80 + 14, 50), 0u);
    EXPECT_EQ(HeatPixel(image, 80 + 15, 50), 0u);
    EXPECT_EQ(HeatPixel(image, 80, 50 - 15), 0u);
    EXPECT_EQ(HeatPixel(image, 0, 0), 0u);
}

TEST(HeatMapTest, SevenLocationsAtOnePlaceTakeTheLastColour)
{
    const QList<HeatMapPoint> points(7, HeatMapPoint(50, 50));
    const QImage image = HeatMapCreator::GenerateImage(points, false);
    // The seven locations add up to 7 in the cell, and 7 * 166.5 = 1165 lies beyond index 999, so
    // the last colour is used. Its alpha is 255 * 0.8 = 204.
    EXPECT_EQ(HeatPixel(image, 80, 50), PremultipliedHeatColor(HeatColorMap().constLast()));
    EXPECT_EQ(HeatColorMap().constLast().alpha(), 204);
}

TEST(HeatMapTest, LocationsLandOnTheirCellsClampedAndInverted)
{
    struct Case
    {
        double X, Y;
        bool Invert;
        int Row, Column;
    };
    // Columns are X * 1.6 and rows count down from the top, so Y 0 is row 100. Inverting mirrors
    // both axes: (100, 0) moves from row 100, column 160 to row 0, column 0.
    const Case cases[] = {
        { 100, 0, false, 100, 160 },
        { 100, 0, true, 0, 0 },
        { 120, 50, false, 50, 160 },
        { -5, 50, false, 50, 0 },
        { 0, 100, false, 0, 0 },
        { 10.9, 20.9, false, 80, 17 }, // both truncated: column 17.44 -> 17, row |100 - 20|
        { 50, 150, false, 0, 80 },      // beyond the top edge: the top row, not mirrored back in
        { 50, -20, false, 100, 80 },
    };
    for (const auto& c : cases) {
        HeatMapGrid grid(101, 161);
        HeatMapCreator::AddLocation(grid, c.X, c.Y, c.Invert);
        EXPECT_EQ(grid.At(c.Row, c.Column), 1.0) << c.X << ',' << c.Y << ' ' << c.Invert;
    }
    HeatMapGrid grid(101, 161);
    HeatMapCreator::AddLocation(grid, std::numeric_limits<double>::quiet_NaN(), 10, false);
    HeatMapCreator::AddLocation(grid, std::numeric_limits<double>::infinity(), 10, false);
    // Infinity is clamped like any value that is too large, to the last column; Y 10 gives row 90.
    EXPECT_EQ(grid.At(90, 160), 1.0);
    double total = 0;
    for (double cell : grid.Cells)
        total += cell;
    // A total of exactly 1 shows that the NaN location was dropped and not counted in some other
    // cell.
    EXPECT_EQ(total, 1.0);
}

TEST(HeatMapTest, KernelIsAnUnnormalisedGaussian)
{
    const auto kernel = HeatMapCreator::GenerateKernel(14, 14 / 3.0);
    // A radius of 14 on both sides of the centre makes 2 * 14 + 1 = 29 weights. The centre stays 1
    // and the sum is not scaled to 1, so a lone location keeps its full value.
    ASSERT_EQ(kernel.size(), 29u);
    EXPECT_EQ(kernel[14], 1.0);
    EXPECT_EQ(kernel[0], kernel[28]);
    EXPECT_NEAR(kernel[0], std::exp(-196.0 / (2 * (14 / 3.0) * (14 / 3.0))), 1e-15);
}

TEST(HeatMapTest, ConvolveSpreadsACellAndDropsWhatFallsOutside)
{
    HeatMapGrid grid(5, 6);
    grid.At(0, 0) = 2.0;
    // The kernel is applied along both axes, so the diagonal neighbour gets 2 * 0.5 * 0.5 = 0.5.
    // The share that falls outside the grid is lost, not folded back: the corner stays at 2.
    const HeatMapGrid result = HeatMapCreator::Convolve(grid, { 0.5, 1.0, 0.5 });
    EXPECT_EQ(result.At(0, 0), 2.0);
    EXPECT_EQ(result.At(1, 0), 1.0);
    EXPECT_EQ(result.At(0, 1), 1.0);
    EXPECT_EQ(result.At(1, 1), 0.5);
    EXPECT_EQ(result.At(2, 2), 0.0);
    // a kernel of another radius than the creator's is read by its own length
    const HeatMapGrid wide = HeatMapCreator::Convolve(grid, std::vector<double>(61, 1.0));
    // 61 weights mean a radius of 30, enough to reach the opposite corner at full value. An empty
    // kernel gives a grid of zeros.
    EXPECT_EQ(wide.At(4, 5), 2.0);
    EXPECT_EQ(HeatMapCreator::Convolve(grid, {}).At(0, 0), 0.0);
}

TEST(HeatMapTest, ColorizeIndexesTheMapByScaledValue)
{
    HeatMapGrid grid(1, 4);
    grid.At(0, 1) = 1.0;   // 1 * 166.5 -> 166
    grid.At(0, 2) = 6.006; // past the end -> last colour
    grid.At(0, 3) = -1.0;  // not above zero: transparent
    // With 1000 colours and a maximum of 6 the scale is 999 / 6 = 166.5 indexes per unit.
    const QImage image = HeatMapCreator::Colorize(grid, HeatColorMap(), 6.0);
    EXPECT_EQ(HeatPixel(image, 0, 0), 0u);
    EXPECT_EQ(HeatPixel(image, 1, 0), PremultipliedHeatColor(HeatColorMap()[166]));
    EXPECT_EQ(HeatPixel(image, 2, 0), PremultipliedHeatColor(HeatColorMap().constLast()));
    EXPECT_EQ(HeatPixel(image, 3, 0), 0u);
}

TEST(GradientTest, IntervalsOfTheHeatMapColours)
{
    const auto intervals = Gradient(HeatMapCreator::UsedColors(), HeatMapCreator::StartPoints()).GenerateColorIntervals();
    ASSERT_EQ(intervals.size(), 4u);
    // Start index and length of the intervals; one ends where the next starts, as in 100 + 250 =
    // 350, and the last ends at 1000.
    const std::pair<int, double> expected[] = { { 0, 100 }, { 100, 250 }, { 350, 450 }, { 800, 200 } };
    auto it = intervals.begin();
    for (const auto& [start, duration] : expected) {
        EXPECT_EQ(it->first, start);
        EXPECT_NEAR(it->second.Duration, duration, 1e-9);
        ++it;
    }
}

TEST(GradientTest, ColourMapEnds)
{
    const auto& map = HeatColorMap();
    ASSERT_EQ(map.size(), 1000);
    EXPECT_EQ(map[0].rgba(), qRgba(0xA5, 0xE0, 0x8F, 0));
    // Entry 999 is step 199 of the 200 in the last interval, so it comes close to the end colour
    // without reaching it.
    const QColor last = Gradient::InterpolateColor(QColor(0xFF, 0xA5, 0x00), QColor(0xFF, 0x24, 0x24), 199.0 / 200);
    EXPECT_EQ(map[999].red(), last.red());
    EXPECT_EQ(map[999].green(), last.green());
    EXPECT_EQ(map[999].blue(), last.blue());
    EXPECT_EQ(map[999].alpha(), 204);
    // The colour's own alpha is multiplied by the opacity and truncated: 224 * 0.8 = 179.2 gives
    // 179.
    EXPECT_EQ(map[100].rgba(), qRgba(0xBB, 0xE7, 0x6B, static_cast<int>(224 * 0.8)));
}

TEST(GradientTest, LeadingAndTrailingIntervalsWhenStartPointsLeaveRoom)
{
    // In a map of 10 the points 0.2 and 0.6 fall on indexes 2 and 6. An interval is added before
    // them that fades in from transparent red, and one after them that stays blue.
    const Gradient gradient({ QColor(255, 0, 0), QColor(0, 0, 255) }, { 0.2, 0.6 }, 10);
    const auto intervals = gradient.GenerateColorIntervals();
    ASSERT_EQ(intervals.size(), 3u);
    EXPECT_EQ(intervals.at(0).Color1.rgba(), qRgba(255, 0, 0, 0));
    EXPECT_EQ(intervals.at(2).Color2.rgba(), qRgba(0, 0, 255, 255));
    EXPECT_EQ(intervals.at(6).Color1.rgba(), intervals.at(6).Color2.rgba());
    const auto map = gradient.GenerateColorMap(1.0);
    ASSERT_EQ(map.size(), 10);
    EXPECT_EQ(map[2].rgba(), qRgba(255, 0, 0, 255));
    EXPECT_EQ(map[9].rgba(), qRgba(0, 0, 255, 255));
}

TEST(GradientTest, ConstructorAndIntervalErrors)
{
    using Qorvalynx::Infrastructure::ArgumentException;
    struct Case
    {
        QList<QColor> Colors;
        QList<double> Points;
        const char* Message;
    };
    const Case cases[] = {
        { { Qt::red }, { 0.0, 1.0 }, "colors and startPoints should be same length" },
        { {}, {}, "No colors have been defined" },
        { { Qt::red, Qt::blue }, { 0.5, 0.5 }, "startPoints should be in increasing order" },
        { { Qt::red, Qt::blue }, { 0.5, 0.2 }, "startPoints should be in increasing order" },
    };
    for (const auto& c : cases) {
        try {
            Gradient(c.Colors, c.Points);
            // Reached only if the constructor accepted the bad arguments.
            ADD_FAILURE() << c.Message;
        } catch (const ArgumentException& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
    // distinct start points that fall on the same index
    const Gradient crowded({ Qt::red, Qt::green, Qt::blue }, { 0.0, 0.0001, 0.0002 }, 100);
    // The points increase, so the constructor takes them, but 0.01 and 0.02 both truncate to index
    // 0 and the intervals would share a start.
    EXPECT_THROW(crowded.GenerateColorIntervals(), ArgumentException);
}
