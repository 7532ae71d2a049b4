/*
 * Checks the geometry of a line chart built from QML: where the points fall, when the drawing
 * exists, and where markers sit. The fixture builds a chart of 90 by 50 and keeps a pointer to it;
 * the tests then change its width or values and read the points back at once, so the chart must
 * lay itself out inside the setters.
 */
#include "HelpersFixture.h"

#include "controls/charts/ChartPolyline.h"
#include "controls/charts/SimpleLineSeriesChart.h"

using namespace Qorvalynx::Controls;

namespace {

struct LineChartFixture : HelpersFixture
{
    SimpleLineSeriesChart* chart = nullptr;

    void BuildChart(const QByteArray& extra = {})
    {
        // The id theChart cannot be reached from C++, so the root exposes the chart through a
        // property; extra is spliced into the chart's own body.
        QQuickItem* scene = Build("Item { property var chart: theChart\n"
                                  "SimpleLineSeriesChart { id: theChart; width: 90; height: 50; strokeThickness: 2; stroke: 'red'\n"
                                  + extra + " } }");
        ASSERT_TRUE(scene);
        chart = Find<SimpleLineSeriesChart>("chart");
        ASSERT_TRUE(chart);
    }

    // An empty polygon stands for a missing polyline, so a comparison fails instead of reading
    // through null.
    QPolygonF Points() const { return chart->Polyline() ? chart->Polyline()->Points() : QPolygonF(); }
};

} // namespace

TEST_F(LineChartFixture, PointsSitInTheMiddleOfEqualStepsBetweenTheInsets)
{
    BuildChart("values: [1, 2, 3]");
    // Three values over 90 give steps of 30 with middles 15, 45 and 75; the lowest value lies at
    // 49, the highest at 1.
    EXPECT_EQ(Points(), QPolygonF({{15, 49}, {45, 25}, {75, 1}}));

    chart->setWidth(180);
    EXPECT_EQ(Points(), QPolygonF({{30, 49}, {90, 25}, {150, 1}}));

    chart->SetValues(QVariant::fromValue(QList<double>{4, 4}));
    EXPECT_EQ(Points(), QPolygonF({{45, 49}, {135, 49}})) << "equal values lie along the bottom inset";
}

TEST_F(LineChartFixture, AnEmptySeriesClearsAndAZeroSizedContainerKeepsTheDrawing)
{
    BuildChart("values: [1, 2, 3]");
    // The QPointer turns null when the item is destroyed, which tells deletion from mere
    // detaching.
    QPointer<QQuickItem> drawing = chart->Drawing();
    ASSERT_TRUE(drawing);

    chart->setWidth(0);
    EXPECT_EQ(chart->Drawing(), drawing.data());
    EXPECT_EQ(Points().size(), 3);

    chart->setWidth(90);
    chart->SetValues(QVariant::fromValue(QList<double>{}));
    EXPECT_FALSE(chart->Drawing());
    // No event loop runs in this test after the clearing, so a deferred delete would fail here.
    EXPECT_FALSE(drawing);
    chart->SetValues(QVariant::fromValue(QList<double>{1}));
    EXPECT_TRUE(chart->Drawing());
    chart->SetValues(QVariant());
    EXPECT_FALSE(chart->Drawing());
}

TEST_F(LineChartFixture, MarkersFromThePointTemplateAreCentredOnThePoints)
{
    BuildChart("values: [1, 2, 3]; pointTemplate: Component { Rectangle { width: 10; height: 6 } }");
    const QList<QQuickItem*> markers = chart->Markers();
    ASSERT_EQ(markers.size(), 3);
    // The point (15, 49) less half of 10 by 6 gives (10, 46).
    EXPECT_EQ(markers[0]->position(), QPointF(10, 46));
    EXPECT_EQ(markers[2]->position(), QPointF(70, -2));

    // A later resize centres the marker again: (45, 25) less (10, 10) is (35, 15).
    markers[1]->setSize(QSizeF(20, 20));
    EXPECT_EQ(markers[1]->position(), QPointF(35, 15));
}
