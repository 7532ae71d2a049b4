/*
 * Picks the item that should hold the keyboard focus when something opens or closes, and moves the
 * focus there. CanTakeFocus is the shared test behind FirstTabStop, FocusInto and ReturnFocus.
 * Opener reads the focus as it stands, so it has to be called before FocusInto moves it.
 */
#include "FocusHelper.h"

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Qorvalynx::Controls {

FocusHelper* FocusHelper::create(QQmlEngine*, QJSEngine*)
{
    // The constructor is private, so the QML engine makes the singleton through this function and
    // owns the result.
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
try {
    if (!CanTakeFocus(scope))
        return nullptr;
    if (scope->activeFocusOnTab())
        return scope;
    // The Tab chain from the scope on: its first stop inside the scope. (The chain leaves the scope
    // when it holds none, and comes round to where it began at the latest.)
    QQuickItem* next = scope->nextItemInFocusChain(true);
    // Ends after a full round back to the scope; the limit of 1000 steps stops the walk should the
    // chain not return there.
    for (int guard = 0; next && next != scope && guard < 1000; ++guard) {
        if (!scope->isAncestorOf(next))
            return nullptr;
        if (next->activeFocusOnTab() && CanTakeFocus(next))
            return next;
        next = next->nextItemInFocusChain(true);
    }
    return nullptr;
}
QORV_QML_CATCH(nullptr)

void FocusHelper::FocusInto(QQuickItem* scope, QQuickItem* preferred)
try {
    if (!scope)
        return;
    QQuickItem* target = CanTakeFocus(preferred) ? preferred : FirstTabStop(scope);
    (target ? target : scope)->forceActiveFocus(Qt::OtherFocusReason);
}
QORV_QML_CATCH()

QQuickItem* FocusHelper::FocusedItem(QQuickItem* item)
try {
    return item && item->window() ? item->window()->activeFocusItem() : nullptr;
}
QORV_QML_CATCH(nullptr)

QQuickItem* FocusHelper::Opener(QQuickItem* anchor)
try {
    QQuickItem* focused = FocusedItem(anchor);
    // A focused item that is no Tab stop is only the last resort, after the anchor.
    if (focused && focused->activeFocusOnTab())
        return focused;
    if (anchor && anchor->activeFocusOnTab())
        return anchor;
    return focused;
}
QORV_QML_CATCH(nullptr)

bool FocusHelper::ReturnFocus(QQuickItem* to)
try {
    if (!CanTakeFocus(to))
        return false;
    to->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}
QORV_QML_CATCH(false)

} // namespace Qorvalynx::Controls
