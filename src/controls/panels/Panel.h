#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// Base of the layout panels: on every polish it measures its children against its own size (an
// unset width or height counts as unbounded), takes the result as its implicit size and arranges
// the children in the size it has (its measured size where it has none). A child's desired size
// is its implicit size; a child that is not visible counts as collapsed. Repeaters are not laid out.
class Panel : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    struct Child
    {
        QSizeF desired;
        bool collapsed = false;
    };

    explicit Panel(QQuickItem* parent = nullptr);

    QList<QQuickItem*> LayoutChildren() const;
    // Measures and arranges now (the work of the next polish).
    void UpdateLayout();

protected:
    virtual QSizeF MeasureOverride(QSizeF available, const QList<Child>& children) = 0;
    virtual QList<QRectF> ArrangeOverride(QSizeF finalSize, const QList<Child>& children) = 0;

    void InvalidateMeasure() { polish(); }
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
};

} // namespace Qorvalynx::Controls
