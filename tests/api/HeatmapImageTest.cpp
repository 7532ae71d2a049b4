/*
 * Checks that heat maps drawn from the service's location records equal those drawn from plain
 * points with the same three coordinates, both with and without inversion.
 */
#include "api/model/HeatmapLocation.h"
#include "api/model/HeatmapLocationList.h"
#include "foundation/helpers/heatmap/HeatMapCreator.h"

#include <gtest/gtest.h>

using Qorvalynx::API::Model::HeatmapLocation;
using Qorvalynx::API::Model::HeatmapLocationList;
using Qorvalynx::Helpers::HeatMap::HeatMapCreator;
using Qorvalynx::Helpers::HeatMap::HeatMapPoint;

TEST(HeatmapImageTest, ServiceLocationsGiveTheSameImageAsPlainPoints)
{
    HeatmapLocationList locations;
    // The first pair sets the element type for the bare braces after it.
    for (const auto& [x, y] : { std::pair { 50.0, 50.0 }, { 100.0, 0.0 }, { 20.0, 70.0 } }) {
        auto location = std::make_shared<HeatmapLocation>();
        location->X = x;
        location->Y = y;
        locations.append(location);
    }
    locations.append(nullptr); // a hole in the list is skipped
    const QList<HeatMapPoint> points { { 50, 50 }, { 100, 0 }, { 20, 70 } };

    for (const bool invert : { false, true }) {
        const QImage fromRecords = HeatMapCreator::GenerateImage(locations, invert);
        EXPECT_EQ(fromRecords, HeatMapCreator::GenerateImage(points, invert));
        // Without this, two blank images would also pass as equal.
        EXPECT_NE(fromRecords, HeatMapCreator::GenerateImage(QList<HeatMapPoint>(), invert));
    }
}
