#include "FocusHelper.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Qorvalynx::Controls {

FocusHelper* FocusHelper::create(QQmlEngine*, QJSEngine*)
{
    return new FocusHelper;
}

bool FocusHelper::CanTakeFocus(const QQuickItem* item)
{
    if (!item || !item->window())
        return false;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || !i->isEnabled())
            return false;
    return true;
}

QQuickItem* FocusHelper::FirstTabStop(QQuickItem* scope)
{
    if (!CanTakeFocus(scope))
        return nullptr;
    if (scope->activeFocusOnTab())
        return scope;
    // The Tab chain from the scope on: its first stop inside the scope. (The chain leaves the scope
    // when it holds none, and comes round to where it began at the latest.)
    QQuickItem* next = scope->nextItemInFocusChain(true);
    for (int guard = 0; next && next != scope && guard < 1000; ++guard) {
        if (!scope->isAncestorOf(next))
            return nullptr;
        if (next->activeFocusOnTab() && CanTakeFocus(next))
            return next;
        next = next->nextItemInFocusChain(true);
    }
    return nullptr;
}

void FocusHelper::FocusInto(QQuickItem* scope, QQuickItem* preferred)
{
    if (!scope)
        return;
    QQuickItem* target = CanTakeFocus(preferred) ? preferred : FirstTabStop(scope);
    (target ? target : scope)->forceActiveFocus(Qt::OtherFocusReason);
}

QQuickItem* FocusHelper::FocusedItem(QQuickItem* item)
{
    return item && item->window() ? item->window()->activeFocusItem() : nullptr;
}

QQuickItem* FocusHelper::Opener(QQuickItem* anchor)
{
    QQuickItem* focused = FocusedItem(anchor);
    if (focused && focused->activeFocusOnTab())
        return focused;
    if (anchor && anchor->activeFocusOnTab())
        return anchor;
    return focused;
}

bool FocusHelper::ReturnFocus(QQuickItem* to)
{
    if (!CanTakeFocus(to))
        return false;
    to->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace Qorvalynx::Controls
