/*
 * Paints its stored points as one antialiased line; each setter stores its value and asks for a
 * repaint.
 */
#include "controls/charts/ChartPolyline.h"

#include <QPainter>
#include <QPen>

namespace Qorvalynx::Controls {

ChartPolyline::ChartPolyline(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ChartPolyline::SetPoints(const QPolygonF& points)
{
    _points = points;
    // Schedules a paint instead of painting now, so several setters in a row can share one
    // repaint.
    update();
}

void ChartPolyline::SetStroke(const QColor& stroke)
{
    _stroke = stroke;
    update();
}

void ChartPolyline::SetStrokeThickness(double thickness)
{
    _strokeThickness = thickness;
    update();
}

void ChartPolyline::paint(QPainter* painter)
{
    // Without a stroke there is nothing to see.
    if (!_stroke.isValid() || _points.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(_stroke, _strokeThickness);
    // Round joins keep sharp peaks from growing long mitred spikes.
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawPolyline(_points);
}

} // namespace Qorvalynx::Controls
