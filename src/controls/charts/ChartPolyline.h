/*
 * Declares a painted item that holds points, colour and thickness, and draws them without scaling,
 * so the caller must supply points that already fit the item.
 */
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QQuickPaintedItem>

namespace Qorvalynx::Controls {

// A polyline through the given points, in item coordinates.
class ChartPolyline : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit ChartPolyline(QQuickItem* parent = nullptr);

    const QPolygonF& Points() const { return _points; }
    void SetPoints(const QPolygonF& points);
    QColor Stroke() const { return _stroke; }
    void SetStroke(const QColor& stroke);
    double StrokeThickness() const { return _strokeThickness; }
    void SetStrokeThickness(double thickness);

    void paint(QPainter* painter) override;

private:
    QPolygonF _points;
    // A default QColor is invalid, so nothing is painted until a stroke is set.
    QColor _stroke;
    double _strokeThickness = 1.0;
};

} // namespace Qorvalynx::Controls
