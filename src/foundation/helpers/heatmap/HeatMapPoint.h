#pragma once

namespace Qorvalynx::Helpers::HeatMap {

// One touch position on the 0 to 100 scale of the pitch.
class HeatMapPoint
{
public:
    HeatMapPoint() = default;
    HeatMapPoint(double x, double y) : X(x), Y(y) {}

    double X = 0;
    double Y = 0;
};

} // namespace Qorvalynx::Helpers::HeatMap
