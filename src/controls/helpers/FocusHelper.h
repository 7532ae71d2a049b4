#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace Qorvalynx::Controls {

// The keyboard focus follows what opens: a flyout, a dialog or a page that opens takes the focus
// onto its current or first entry, and a flyout or dialog that closes gives it back to the control
// that opened it. The flyout base (CustomFlyout.qml), the dialog and the page host use it.
class FocusHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static FocusHelper* create(QQmlEngine*, QJSEngine*);

    // The first item the Tab key reaches inside the scope (the scope itself when it is a Tab stop),
    // or null when the scope holds none.
    Q_INVOKABLE static QQuickItem* FirstTabStop(QQuickItem* scope);
    // Moves the keyboard focus into what has just opened: onto `preferred` (its current entry) when
    // that is there to take it, else onto the scope's first Tab stop, else onto the scope itself.
    Q_INVOKABLE static void FocusInto(QQuickItem* scope, QQuickItem* preferred = nullptr);
    // The item that has the keyboard focus in the window that shows the item, or null.
    Q_INVOKABLE static QQuickItem* FocusedItem(QQuickItem* item);
    // The control that opens what is about to show under `anchor` (the item a flyout is placed
    // on): the focused control, else the anchor when the keyboard reaches it (a click does not
    // focus every button), else whatever has the focus.
    Q_INVOKABLE static QQuickItem* Opener(QQuickItem* anchor);
    // Gives the focus back to the item (the control that opened what has closed) when it is still
    // shown and enabled; false when it is not.
    Q_INVOKABLE static bool ReturnFocus(QQuickItem* to);
    // Whether the item can take the focus now: in a window, visible and enabled along its chain.
    static bool CanTakeFocus(const QQuickItem* item);

private:
    FocusHelper() = default;
};

} // namespace Qorvalynx::Controls
