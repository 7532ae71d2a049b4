#pragma once

#include <QList>
#include <QPointer>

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
    // Whether the element or one of its ancestors belongs to a popup or to an open dialog.
    static bool IsInPopup(QQuickItem* element);

    static void RegisterOpenPopup(QQuickItem* popupRoot);
    static void UnregisterOpenPopup(QQuickItem* popupRoot);

private:
    static QList<QPointer<QQuickItem>>& OpenPopups();
};

} // namespace Qorvalynx::Controls
