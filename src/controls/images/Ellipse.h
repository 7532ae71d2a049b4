/*
 * Declares a QML item that combines a brush, which loads and holds the picture, with an outline of
 * its own. The item only refers to the brush and follows its changes through one connection.
 */
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include "controls/images/ImageBrush.h"

namespace Qorvalynx::Controls {

// A circle (an ellipse filling the item) painted with the picture of an image brush and outlined
// with a stroke.
class Ellipse : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qorvalynx::Controls::ImageBrush* fill READ Fill WRITE SetFill NOTIFY FillChanged)
    Q_PROPERTY(QColor stroke READ Stroke WRITE SetStroke NOTIFY StrokeChanged)
    Q_PROPERTY(double strokeThickness READ StrokeThickness WRITE SetStrokeThickness NOTIFY StrokeThicknessChanged)
public:
    explicit Ellipse(QQuickItem* parent = nullptr);

    ImageBrush* Fill() const { return _fill; }
    void SetFill(ImageBrush* fill);
    QColor Stroke() const { return _stroke; }
    void SetStroke(const QColor& stroke);
    double StrokeThickness() const { return _strokeThickness; }
    void SetStrokeThickness(double thickness);

    void paint(QPainter* painter) override;

signals:
    void FillChanged();
    void StrokeChanged();
    void StrokeThicknessChanged();

private:
    // Becomes null when the brush is destroyed elsewhere; paint() then draws the outline alone.
    QPointer<ImageBrush> _fill;
    QMetaObject::Connection _fillConnection;
    // Starts as an invalid colour, which means no outline and no inset, whatever the thickness.
    QColor _stroke;
    double _strokeThickness = 0.0;
};

} // namespace Qorvalynx::Controls
