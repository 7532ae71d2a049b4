/*
 * Counts positions in grid cells, blurs the counts and colours the result. AddLocation must have
 * filled the grid before Render runs; Render then passes it through GenerateKernel, Convolve and
 * Colorize, which return new objects and leave the input grid as it was. The only shared state is
 * constant tables built on first use.
 */
#include "foundation/helpers/heatmap/HeatMapCreator.h"

#include "foundation/helpers/heatmap/Gradient.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Qorvalynx::Helpers::HeatMap {

namespace {

constexpr double SmallestPositiveCount = std::numeric_limits<double>::denorm_min();

} // namespace

const QList<QColor>& HeatMapCreator::UsedColors()
{
    // fromRgba takes the top byte as alpha, which QColor's constructor from a QRgb ignores. The
    // first colour has alpha 0, so the gradient rises out of full transparency.
    static const QList<QColor> colors {
        QColor::fromRgba(0x00A5E08Fu),
        QColor::fromRgba(0xE0BBE76Bu),
        QColor::fromRgba(0xFFFFFF00u),
        QColor::fromRgba(0xFFFFA500u),
        QColor::fromRgba(0xFFFF2424u),
    };
    return colors;
}

const QList<double>& HeatMapCreator::StartPoints()
{
    // One point for each entry of UsedColors, in the same order; Gradient throws when the counts
    // differ.
    static const QList<double> points { 0.0, 0.1, 0.35, 0.8, 1.0 };
    return points;
}

void HeatMapCreator::AddLocation(HeatMapGrid& grid, double x, double y, bool invert)
{
    // Must come before the clamps: std::clamp passes NaN through, and converting NaN to int is
    // undefined.
    if (std::isnan(x) || std::isnan(y))
        return;
    // Clamped in floating point first, so that no value outside the grid is ever converted; a Y
    // beyond the scale lands on the nearest edge row rather than being mirrored back into it.
    const int column = static_cast<int>(std::clamp(std::trunc(x * f), 0.0, static_cast<double>(W)));
    // Rows count downwards while Y counts upwards: Y 30 lands on row 70, and with invert on row
    // 30.
    const int row = std::abs(H - static_cast<int>(std::clamp(std::trunc(y), 0.0, static_cast<double>(H))));
    const int finalColumn = invert ? std::abs(W - column) : column;
    const int finalRow = invert ? std::abs(H - row) : row;
    if (finalRow < grid.Rows && finalColumn < grid.Columns)
        grid.At(finalRow, finalColumn) += 1.0;
}

std::vector<double> HeatMapCreator::GenerateKernel(int radius, double sd)
{
    std::vector<double> kernel;
    if (radius < 0)
        return kernel;
    kernel.reserve(2 * static_cast<size_t>(radius) + 1);
    // The weights are not normalised, so a blurred cell still reads as a number of touches. With
    // radius 14 and sd 14 / 3 the outermost weight is exp(-4.5), about 0.011.
    for (int k = -radius; k <= radius; ++k)
        kernel.push_back(std::exp(-(static_cast<double>(k) * k) / (2.0 * sd * sd)));
    return kernel;
}

HeatMapGrid HeatMapCreator::Convolve(const HeatMapGrid& grid, const std::vector<double>& kernel)
{
    HeatMapGrid temp(grid.Rows, grid.Columns);
    HeatMapGrid result(grid.Rows, grid.Columns);
    if (kernel.empty())
        return result;
    // The kernel length must be odd, as the loops index from 0 to 2 * radius: 29 entries give
    // radius 14 and indices 0 to 28.
    const int radius = static_cast<int>(kernel.size() / 2);

    for (int i = 0; i < grid.Rows; ++i) {
        for (int j = 0; j < grid.Columns; ++j) {
            const double value = grid.At(i, j);
            if (!(std::abs(value) > SmallestPositiveCount))
                continue;
            for (int k = std::max(0, i - radius); k < std::min(grid.Rows, i + radius + 1); ++k)
                temp.At(k, j) += kernel[k - i + radius] * value;
        }
    }
    // Starts only once temp is complete, because each row needs the finished vertical sums of all
    // its columns.
    for (int i = 0; i < grid.Rows; ++i) {
        for (int j = 0; j < grid.Columns; ++j) {
            const double value = temp.At(i, j);
            if (!(std::abs(value) > SmallestPositiveCount))
                continue;
            for (int k = std::max(0, j - radius); k < std::min(grid.Columns, j + radius + 1); ++k)
                result.At(i, k) += kernel[k - j + radius] * value;
        }
    }
    return result;
}

QImage HeatMapCreator::Colorize(const HeatMapGrid& grid, const QList<QColor>& colorMap, double max)
{
    QImage image(grid.Columns, grid.Rows, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (colorMap.isEmpty())
        return image;
    // With 1000 colours and max 6 the scale is 166.5: value 1 takes entry 166, value 6 entry 999,
    // and value 7 runs past the end.
    const double scale = (colorMap.size() - 1) / max;
    const auto mapSize = static_cast<double>(colorMap.size());

    for (int row = 0; row < grid.Rows; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < grid.Columns; ++column) {
            const double value = grid.At(row, column);
            if (!(value > SmallestPositiveCount))
                continue; // stays transparent
            // Kept as a double until the range test has passed, so a huge value never reaches the
            // integer conversion.
            const double index = std::trunc(value * scale);
            const QColor& color = index >= 0.0 && index < mapSize ? colorMap[static_cast<qsizetype>(index)]
                                                                  : colorMap.constLast();
            // Each colour channel premultiplied by alpha in integers, the remainder dropped.
            const QRgb rgba = color.rgba();
            const int alpha = qAlpha(rgba);
            line[column] = qRgba(qRed(rgba) * alpha / 255, qGreen(rgba) * alpha / 255, qBlue(rgba) * alpha / 255, alpha);
        }
    }
    return image;
}

QImage HeatMapCreator::Render(const HeatMapGrid& grid)
{
    const auto kernel = GenerateKernel(r, r / 3.0);
    const HeatMapGrid blurred = Convolve(grid, kernel);
    static const QList<QColor> colorMap = Gradient(UsedColors(), StartPoints(), Gradient::DefaultColorMapSize).GenerateColorMap(0.8);
    // A lone touch peaks at 1, the kernel's centre weight; six touches on one cell reach the last
    // colour.
    return Colorize(blurred, colorMap, 6.0);
}

} // namespace Qorvalynx::Helpers::HeatMap
