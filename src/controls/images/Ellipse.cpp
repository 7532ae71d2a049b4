/*
 * Paints a picture cut to an ellipse and strokes the outline over it. The setters skip an
 * unchanged value, then store the new one, emit their signal and ask for a repaint; paint() reads
 * the stored state when the scene calls it. The brush's PictureChanged also requests a repaint, so
 * a picture that finishes loading later, or a new stretch mode, shows without a call to SetFill.
 */
#include "controls/images/Ellipse.h"
#include "controls/images/ImageBrush.h"

#include <QPainter>
#include <QPainterPath>

namespace Qorvalynx::Controls {

Ellipse::Ellipse(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void Ellipse::SetFill(ImageBrush* fill)
{
    if (_fill == fill)
        return;
    // Without this, the previous brush would go on repainting this item.
    disconnect(_fillConnection);
    _fill = fill;
    if (fill)
        _fillConnection = connect(fill, &ImageBrush::PictureChanged, this, [this] { update(); });
    emit FillChanged();
    update();
}

void Ellipse::SetStroke(const QColor& stroke)
{
    if (_stroke == stroke)
        return;
    _stroke = stroke;
    emit StrokeChanged();
    update();
}

void Ellipse::SetStrokeThickness(double thickness)
{
    if (_strokeThickness == thickness)
        return;
    _strokeThickness = thickness;
    emit StrokeThicknessChanged();
    update();
}

void Ellipse::paint(QPainter* painter)
{
    // A pen is centred on its path, so half the thickness is kept free on each side: a 100 by 100
    // item with thickness 4 gets a 96 by 96 ellipse, and its outline ends at the item's edge.
    const double inset = _stroke.isValid() ? _strokeThickness * 0.5 : 0.0;
    const QRectF bounds = boundingRect().adjusted(inset, inset, -inset, -inset);
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(bounds);

    if (_fill && !_fill->Picture().isNull()) {
        const QImage& picture = _fill->Picture();
        // Stretch::None keeps the pixel size. A 200 by 100 picture in 100 by 100 bounds becomes
        // 100 by 100 with Fill, 100 by 50 with Uniform and stays 200 by 100 with UniformToFill.
        QSizeF size = picture.size();
        switch (_fill->StretchMode()) {
        case Stretch::Fill: size = bounds.size(); break;
        case Stretch::Uniform: size.scale(bounds.size(), Qt::KeepAspectRatio); break;
        case Stretch::UniformToFill: size.scale(bounds.size(), Qt::KeepAspectRatioByExpanding); break;
        default: break;
        }
        QRectF target(QPointF(), size);
        target.moveCenter(bounds.center());
        // The clip must end before the stroke, or the outer half of the outline would be cut off.
        painter->save();
        painter->setClipPath(circle);
        painter->drawImage(target, picture);
        painter->restore();
    }
    if (_stroke.isValid() && _strokeThickness > 0.0) {
        painter->setPen(QPen(_stroke, _strokeThickness));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(circle);
    }
}

} // namespace Qorvalynx::Controls
