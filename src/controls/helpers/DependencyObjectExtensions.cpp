/*
 * Walks the Qt Quick item tree downwards and upwards and finds the window that counts as current.
 * The generators work only as the caller asks for the next item, so a search that returns early
 * leaves the rest unvisited. IsInVisualTree combines the parts: it climbs with GetAncestors and
 * compares with the root that GetRealWindowRoot finds through CurrentWindow.
 */
#include "controls/helpers/DependencyObjectExtensions.h"

#include <QGuiApplication>
#include <QQueue>

namespace Qorvalynx::Controls {

QCoro::Generator<QQuickItem*> DependencyObjectExtensions::GetDescendants(QQuickItem* element)
{
    if (!element)
        co_return;
    // A QPointer turns null when its item is destroyed, so an item that goes while it waits here
    // is skipped below.
    QQueue<QPointer<QQuickItem>> queue;
    queue.enqueue(element);
    while (!queue.isEmpty()) {
        QQuickItem* node = queue.dequeue();
        if (!node)
            continue;
        const QList<QQuickItem*> children = node->childItems();
        for (QQuickItem* child : children) {
            // Joining the back of the queue puts a child's own children after its siblings: with
            // children A and B, and A1 under A, the order is A, B, A1.
            queue.enqueue(child);
            co_yield child;
        }
    }
}

QQuickItem* DependencyObjectExtensions::GetFirstDescendantOfType(QQuickItem* element, const char* className)
{
    for (QQuickItem* item : GetDescendants(element)) {
        if (item->inherits(className))
            return item;
    }
    return nullptr;
}

QCoro::Generator<QQuickItem*> DependencyObjectExtensions::GetAncestors(QQuickItem* element, bool includeStart)
{
    if (!element)
        co_return;
    if (includeStart)
        co_yield element;
    for (QQuickItem* parent = element->parentItem(); parent; parent = parent->parentItem())
        co_yield parent;
}

bool DependencyObjectExtensions::IsScrollViewer(const QObject* element)
{
    return element && element->inherits("QQuickFlickable");
}

QQuickItem* DependencyObjectExtensions::GetScrollViewer(QQuickItem* element)
{
    if (!element)
        return nullptr;
    if (IsScrollViewer(element))
        return element;
    const QList<QQuickItem*> children = element->childItems();
    // Unlike GetDescendants this goes deep first: a Flickable nested in the first child is found
    // before one that is itself the second child.
    for (QQuickItem* child : children) {
        if (QQuickItem* found = GetScrollViewer(child))
            return found;
    }
    return nullptr;
}

QQuickWindow* DependencyObjectExtensions::CurrentWindow()
{
    if (auto* focused = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
        return focused;
    QQuickWindow* first = nullptr;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick)
            continue;
        if (quick->isVisible())
            return quick;
        // Only a fallback: a hidden window is returned when the list holds no visible one.
        if (!first)
            first = quick;
    }
    return first;
}

QQuickItem* DependencyObjectExtensions::GetRealWindowRoot(QQuickWindow* window)
{
    if (!window)
        window = CurrentWindow();
    return window ? window->contentItem() : nullptr;
}

bool DependencyObjectExtensions::IsInVisualTree(QQuickItem* element)
{
    QQuickItem* root = GetRealWindowRoot();
    if (!element || !root)
        return false;
    // Popups, menus and dialogs live in the window's overlay, which is below the same root.
    for (QQuickItem* item : GetAncestors(element, true)) {
        if (item == root)
            return true;
    }
    return false;
}

} // namespace Qorvalynx::Controls
