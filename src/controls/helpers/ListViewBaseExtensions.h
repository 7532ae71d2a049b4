#pragma once

#include <QCoroTask>
#include <QQuickItem>
#include <QVariant>

namespace Qorvalynx::Controls {

// Scrolling of Qt Quick item views (ListView, GridView) to an item of their model.
class ListViewBaseExtensions
{
public:
    ListViewBaseExtensions() = delete;

    // The row of the item in the view's model (a list model, whose "item" or "modelData" role, or
    // else its display role, is compared; an array; or a count, whose items are the numbers); -1
    // when the item is not there.
    static int IndexOfItem(QQuickItem* list, const QVariant& item);
    // The delegate item of the row, or none when the view has not created it.
    static QQuickItem* ContainerFromItem(QQuickItem* list, const QVariant& item);

    // Positions the item at the beginning of the view (nothing when it is not in the model).
    static void ScrollIntoView(QQuickItem* list, const QVariant& item);
    // Makes the item at the index visible with the least scrolling.
    static void ScrollToIndex(QQuickItem* list, int index);

    // ScrollIntoView, completing at the next view change of the list's scroll viewer, or at once
    // when the view does not change.
    static QCoro::Task<> ScrollIntoViewAsync(QQuickItem* list, QVariant item);

    // Brings the item's top-left corner to the top-left of the view with an animated scroll. When
    // the view has no row for the item yet, it first jumps without animation to two view heights
    // above the item, so that the animation stays short. Completes when the scrolling has been
    // requested; nothing happens for an item that is not in the model.
    static QCoro::Task<> ScrollToItem(QQuickItem* list, QVariant item);

    // Whether two model values are the same item: the same object for objects of any declared
    // class, equal values otherwise.
    static bool IsSameItem(const QVariant& left, const QVariant& right);

    // The value of an ItemView.PositionMode member ("Beginning", "Contain").
    static int PositionMode(const QQuickItem* list, const char* name);
};

} // namespace Qorvalynx::Controls
