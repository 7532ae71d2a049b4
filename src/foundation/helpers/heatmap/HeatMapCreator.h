#pragma once

#include "foundation/helpers/heatmap/HeatMapPoint.h"

#include <QColor>
#include <QImage>
#include <QList>

#include <memory>
#include <type_traits>
#include <vector>

namespace Qorvalynx::Helpers::HeatMap {

// A rectangular array of doubles stored row after row.
struct HeatMapGrid
{
    HeatMapGrid(int rows, int columns) : Rows(rows), Columns(columns), Cells(static_cast<size_t>(rows) * columns, 0.0) {}

    double& At(int row, int column) { return Cells[static_cast<size_t>(row) * Columns + column]; }
    double At(int row, int column) const { return Cells[static_cast<size_t>(row) * Columns + column]; }

    int Rows;
    int Columns;
    std::vector<double> Cells;
};

// Turns a player's touch positions (X and Y from 0 to 100) into a small transparent-to-red image of
// 161 x 101 pixels: the positions are counted on a grid, blurred and coloured through a gradient.
// The image is premultiplied ARGB, laid over a drawing of the pitch by the view.
class HeatMapCreator
{
public:
    HeatMapCreator() = delete;

    static constexpr double f = 1.6;
    static constexpr int H = 100;
    static constexpr int W = static_cast<int>(H * f);
    static constexpr int r = 14;

    static const QList<QColor>& UsedColors();
    static const QList<double>& StartPoints();

    // Any list of objects (or pointers to them, such as the service's location records) with X and
    // Y members. With invert the image is turned by half a turn (the player played for the away side).
    template<typename Range>
    static QImage GenerateImage(const Range& array, bool invert)
    {
        HeatMapGrid grid(H + 1, W + 1);
        for (const auto& location : array) {
            if constexpr (requires { location->X; location->Y; }) {
                if (location)
                    AddLocation(grid, location->X, location->Y, invert);
            } else {
                AddLocation(grid, location.X, location.Y, invert);
            }
        }
        return Render(grid);
    }

    // 2 x radius + 1 entries exp(-k^2 / (2 sd^2)) for k from -radius to radius; the centre is 1.
    static std::vector<double> GenerateKernel(int radius, double sd);
    // A separable blur (vertical, then horizontal) of the non-zero cells; the kernel's radius is
    // taken from its length. Contributions outside the grid are dropped.
    static HeatMapGrid Convolve(const HeatMapGrid& grid, const std::vector<double>& kernel);
    // Zero cells transparent; others take colorMap[value * (size - 1) / max], the last colour when
    // past the end.
    static QImage Colorize(const HeatMapGrid& grid, const QList<QColor>& colorMap, double max);

    // Adds one location to the count grid (positions outside the scale land on the nearest edge;
    // a position that is not a number is skipped).
    static void AddLocation(HeatMapGrid& grid, double x, double y, bool invert);

private:
    static QImage Render(const HeatMapGrid& grid);
};

} // namespace Qorvalynx::Helpers::HeatMap
