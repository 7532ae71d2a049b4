#include "controls/PopupHelper.h"

#include "controls/helpers/DependencyObjectExtensions.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Qorvalynx::Controls {

namespace {

bool IsOverlay(const QQuickItem* item)
{
    return item->inherits("QQuickOverlay");
}

} // namespace

QList<QPointer<QQuickItem>>& PopupHelper::OpenPopups()
{
    static QList<QPointer<QQuickItem>> popups;
    return popups;
}

void PopupHelper::RegisterOpenPopup(QQuickItem* popupRoot)
{
    if (!OpenPopups().contains(popupRoot))
        OpenPopups().append(popupRoot);
}

void PopupHelper::UnregisterOpenPopup(QQuickItem* popupRoot)
{
    OpenPopups().removeAll(popupRoot);
}

bool PopupHelper::IsPopupVisible(QQuickWindow* window)
{
    if (!window)
        return false;
    OpenPopups().removeAll(nullptr);
    for (const auto& popup : OpenPopups()) {
        if (popup->window() == window && popup->isVisible())
            return true;
    }
    const auto children = window->contentItem()->childItems();
    for (QQuickItem* child : children) {
        if (!IsOverlay(child))
            continue;
        const auto layer = child->childItems();
        for (QQuickItem* item : layer) {
            if (item->isVisible())
                return true;
        }
    }
    return false;
}

bool PopupHelper::IsPopupVisible()
{
    return IsPopupVisible(DependencyObjectExtensions::CurrentWindow());
}

bool PopupHelper::IsPopup(const QQuickItem* item)
{
    return item && (item->inherits("QQuickPopupItem") || OpenPopups().contains(const_cast<QQuickItem*>(item)));
}

QQuickItem* PopupHelper::GetParentPopup(QQuickItem* element)
{
    QQuickItem* outermost = nullptr;
    for (QQuickItem* item : DependencyObjectExtensions::GetAncestors(element, false)) {
        if (IsPopup(item))
            outermost = item;
    }
    return outermost;
}

bool PopupHelper::IsInPopup(QQuickItem* element)
{
    for (QQuickItem* item = element; item; item = item->parentItem()) {
        if (IsOverlay(item) || OpenPopups().contains(item))
            return true;
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace Qorvalynx::Controls
