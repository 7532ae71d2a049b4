// Builds the heat-map image of one player from a typical number of touch positions (a midfielder
// in a full match has about 80 to 120; 400 is a busy outlier). The image is made on the UI thread
// when the view's data changes, so the time per image is what the view waits.
#include "foundation/helpers/heatmap/HeatMapCreator.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QRandomGenerator>

namespace {

using Qorvalynx::Helpers::HeatMap::HeatMapCreator;
using Qorvalynx::Helpers::HeatMap::HeatMapPoint;

QList<HeatMapPoint> TouchPositions(int count)
{
    QRandomGenerator random(42);
    QList<HeatMapPoint> points;
    for (int i = 0; i < count; ++i)
        points.append(HeatMapPoint(random.bounded(100.0), random.bounded(100.0)));
    return points;
}

void HeatMapImage(benchmark::State& state)
{
    const auto points = TouchPositions(static_cast<int>(state.range(0)));
    HeatMapCreator::GenerateImage(points, false); // the colour map is made once per process
    for (auto _ : state) {
        QImage image = HeatMapCreator::GenerateImage(points, true);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(HeatMapImage)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
