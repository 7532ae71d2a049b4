#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace Qorvalynx::Controls {

// What is open over the pages of a window: our own modal dialogs, which register themselves while
// they are open, and the popups, menus and drawers of Qt Quick Controls, which live in the window's
// overlay layer.
class PopupHelper
{
public:
    // Whether a dialog or a popup of the window is open.
    static bool IsPopupVisible(QQuickWindow* window);
    // The same for the current window.
    static bool IsPopupVisible();
    // Whether the element or one of its ancestors belongs to a popup or to an open dialog; a popup
    // itself is in a popup.
    static bool IsInPopup(QQuickItem* element);
    // The outermost popup among the element's ancestors (the element itself excluded): the item of
    // a Qt Quick Controls popup or the root of an open dialog; none when there is none.
    static QQuickItem* GetParentPopup(QQuickItem* element);
    // Whether the item is the item of a popup or the root of an open dialog.
    static bool IsPopup(const QQuickItem* item);

    // Shows the control as a pane docked at the left (or right) edge of its window (the current
    // window when the control has none), over the full height, with its own width. A press
    // outside the pane, or ClosePane, closes it: the control is taken out of the window again and
    // `closed` is called. Showing a control that is already shown does nothing.
    static void ShowPane(QQuickItem* control, bool showLeft = true, std::function<void()> closed = {},
                         QQuickWindow* window = nullptr);
    // The same, completing when the pane has closed.
    static QCoro::Task<> ShowPaneAsync(QQuickItem* control, bool showLeft = true, QQuickWindow* window = nullptr);
    static void ClosePane(QQuickItem* control);

    static void RegisterOpenPopup(QQuickItem* popupRoot);
    static void UnregisterOpenPopup(QQuickItem* popupRoot);

private:
    static QList<QPointer<QQuickItem>>& OpenPopups();
};

} // namespace Qorvalynx::Controls
