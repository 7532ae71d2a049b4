/*
 * Turns a change of the itemToScrollTo property into a scroll of the attached list. Attach
 * remembers a ListView or a GroupListView; setting the property stores the value, announces it and
 * then scrolls, with the plain list taking precedence. A value set before a list is attached is
 * only stored, as Attach itself does not scroll.
 */
#include "controls/helpers/ScrollIntoViewBehavior.h"

#include "controls/helpers/ListViewBaseExtensions.h"

namespace Qorvalynx::Controls {

namespace {

bool IsNoItem(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

} // namespace

// Tested by class name because the class is private to Qt Quick; derived classes count too.
bool ScrollIntoViewBehavior::IsListView(const QObject* element)
{
    return element && element->inherits("QQuickListView");
}

void ScrollIntoViewBehavior::Attach(QObject* element)
{
    if (IsListView(element)) {
        _associatedObject = static_cast<QQuickItem*>(element);
        emit associatedObjectChanged();
    } else if (auto* grouped = qobject_cast<GroupListView*>(element)) {
        _associatedGroupListView = grouped;
    }
}

void ScrollIntoViewBehavior::Detach()
{
    _associatedObject = nullptr;
    emit associatedObjectChanged();
}

void ScrollIntoViewBehavior::SetItemToScrollTo(const QVariant& item)
{
    // Equal values of different types, such as int 3 and double 3.0, are still stored and
    // announced, but OnItemToScrollToChanged then sees the same item and does not scroll.
    if (ListViewBaseExtensions::IsSameItem(_itemToScrollTo, item) && _itemToScrollTo.metaType() == item.metaType())
        return;
    const QVariant old = std::exchange(_itemToScrollTo, item);
    emit itemToScrollToChanged();
    OnItemToScrollToChanged(old, item);
}

void ScrollIntoViewBehavior::OnItemToScrollToChanged(const QVariant& oldValue, const QVariant& newValue)
{
    if (IsNoItem(newValue) || ListViewBaseExtensions::IsSameItem(newValue, oldValue))
        return;
    if (_associatedObject)
        ListViewBaseExtensions::ScrollIntoView(_associatedObject, newValue);
    else if (_associatedGroupListView)
        _associatedGroupListView->ScrollIntoView(newValue, static_cast<int>(GroupListView::ScrollAlignment::Leading));
}

} // namespace Qorvalynx::Controls
