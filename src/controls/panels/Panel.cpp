/*
 * Runs a measure and arrange pass over the child items, with the sizing rules supplied by the
 * derived panel. Changes to children or to the panel's size request a polish, and Qt Quick merges
 * repeated requests into one updatePolish call. Both overrides receive the same child list in the
 * same order, and measure runs first, so arrange may use what it stored.
 */
#include "controls/panels/Panel.h"

#include <limits>

namespace Qorvalynx::Controls {

Panel::Panel(QQuickItem* parent) : QQuickItem(parent) {}

QList<QQuickItem*> Panel::LayoutChildren() const
{
    QList<QQuickItem*> children;
    // A Repeater is itself a child item next to the delegates it creates; counting it would give
    // it a place in the layout.
    for (QQuickItem* child : childItems()) {
        if (!child->inherits("QQuickRepeater"))
            children << child;
    }
    return children;
}

void Panel::UpdateLayout()
{
    constexpr double Unbounded = std::numeric_limits<double>::infinity();
    const QList<QQuickItem*> items = LayoutChildren();
    QList<Child> children;
    children.reserve(items.size());
    for (QQuickItem* item : items)
    {
        // A collapsed child wants no room.
        const bool collapsed = !item->isVisible();
        children << Child{collapsed ? QSizeF(0, 0) : QSizeF(item->implicitWidth(), item->implicitHeight()), collapsed};
    }

    // For example, width 0 and height 200 are measured as infinity by 200.
    const QSizeF available(width() > 0 ? width() : Unbounded, height() > 0 ? height() : Unbounded);
    const QSizeF desired = MeasureOverride(available, children);
    // Must come before the final size is read: an item without an explicit width or height takes
    // on the implicit one here.
    setImplicitSize(desired.width(), desired.height());

    const QSizeF finalSize(width() > 0 ? width() : desired.width(), height() > 0 ? height() : desired.height());
    const QList<QRectF> rects = ArrangeOverride(finalSize, children);
    // Rectangles are matched to items by index; items beyond the returned list keep their
    // geometry.
    for (qsizetype i = 0; i < items.size() && i < rects.size(); ++i) {
        items[i]->setPosition(rects[i].topLeft());
        items[i]->setSize(rects[i].size());
    }
}

void Panel::updatePolish()
{
    UpdateLayout();
}

void Panel::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void Panel::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        QQuickItem* child = data.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &Panel::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &Panel::polish);
        connect(child, &QQuickItem::visibleChanged, this, &Panel::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // A child moved to another parent must no longer trigger layouts here.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
}

void Panel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Children are placed relative to the panel, so a mere move needs no new layout.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

} // namespace Qorvalynx::Controls
