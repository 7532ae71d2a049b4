/*
 * Keeps a rendered heat map in step with its inputs: a setter stores its value, signals it and
 * rebuilds the cached image, and painting only stretches that image over the item. Rendering
 * therefore happens when data changes, not on each repaint.
 */
#include "EventPlayerHeatMapImage.h"

#include "foundation/helpers/heatmap/HeatMapCreator.h"

#include <QPainter>
#include <QPointF>

#include <vector>

namespace Qorvalynx::Views {

namespace {

struct HeatMapPoint
{
    double X = 0;
    double Y = 0;
};

} // namespace

EventPlayerHeatMapImage::EventPlayerHeatMapImage(QQuickItem* parent) : QQuickPaintedItem(parent) {}

QImage EventPlayerHeatMapImage::Render(const QVariantList& locations, bool mirrored)
{
    std::vector<HeatMapPoint> points;
    points.reserve(static_cast<size_t>(locations.size()));
    for (const auto& location : locations) {
        // The type is tested first because toPointF turns an unsuitable value into (0, 0), which
        // would count as a real touch.
        if (location.metaType() == QMetaType::fromType<QPointF>() || location.metaType() == QMetaType::fromType<QPoint>()) {
            const QPointF point = location.toPointF();
            points.push_back({ point.x(), point.y() });
        }
    }
    return Helpers::HeatMap::HeatMapCreator::GenerateImage(points, mirrored);
}

void EventPlayerHeatMapImage::SetLocations(const QVariantList& locations)
{
    // There is no equality check here, so assigning the same list again renders again.
    _locations = locations;
    emit locationsChanged();
    Redraw();
}

void EventPlayerHeatMapImage::SetMirrored(bool mirrored)
{
    if (_mirrored == mirrored)
        return;
    _mirrored = mirrored;
    emit mirroredChanged();
    Redraw();
}

void EventPlayerHeatMapImage::Redraw()
{
    // An empty list clears the image instead of rendering a blank one, so hasImage becomes false
    // and paint draws nothing.
    _image = _locations.isEmpty() ? QImage() : Render(_locations, _mirrored);
    emit imageChanged();
    update();
}

void EventPlayerHeatMapImage::paint(QPainter* painter)
{
    if (_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), _image);
}

} // namespace Qorvalynx::Views
