#pragma once

#include "controls/helpers/Behavior.h"
#include "controls/lists/GroupListView.h"

#include <QPointer>
#include <QQuickItem>

namespace Qorvalynx::Controls {

// Scrolls a list (a ListView or a GroupListView) so that `itemToScrollTo` is at the beginning of
// the view whenever it changes to another item; setting the same item again, or none, scrolls
// nothing.
class ScrollIntoViewBehavior : public Qorvalynx::Controls::Behavior
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant itemToScrollTo READ ItemToScrollTo WRITE SetItemToScrollTo NOTIFY itemToScrollToChanged)

public:
    using Behavior::Behavior;

    QVariant ItemToScrollTo() const { return _itemToScrollTo; }
    void SetItemToScrollTo(const QVariant& item);

    void Attach(QObject* element) override;
    // Forgets the plain list view; a grouped list stays.
    void Detach() override;
    QObject* AssociatedObject() const override { return _associatedObject; }

    static bool IsListView(const QObject* element);

signals:
    void itemToScrollToChanged();

private:
    void OnItemToScrollToChanged(const QVariant& oldValue, const QVariant& newValue);

    QPointer<QQuickItem> _associatedObject;
    QPointer<GroupListView> _associatedGroupListView;
    QVariant _itemToScrollTo;
};

} // namespace Qorvalynx::Controls
