#pragma once

#include <QCoroGenerator>
#include <QQuickItem>
#include <QQuickWindow>

namespace Qorvalynx::Controls {

// Walks of the visual tree of Qt Quick items. The sequences are produced lazily, on the GUI
// thread; an item must not be destroyed while a walk over it is under way.
class DependencyObjectExtensions
{
public:
    DependencyObjectExtensions() = delete;

    // Every item below the element, breadth first: all children before any grandchild. The
    // content of a popup is reached through the popup's item. None gives nothing.
    static QCoro::Generator<QQuickItem*> GetDescendants(QQuickItem* element);

    // The descendants of type T (or a type derived from it), in the same order.
    template<typename T>
    static QCoro::Generator<T*> GetDescendantsOfType(QQuickItem* element)
    {
        for (QQuickItem* item : GetDescendants(element)) {
            if (auto* cast = qobject_cast<T*>(item))
                co_yield cast;
        }
    }

    template<typename T>
    static T* GetFirstDescendantOfType(QQuickItem* element)
    {
        for (T* item : GetDescendantsOfType<T>(element))
            return item;
        return nullptr;
    }

    // The same for a class known by name (Qt Quick's own classes: "QQuickTextInput").
    static QQuickItem* GetFirstDescendantOfType(QQuickItem* element, const char* className);

    // The element's parents, nearest first, up to the root; with includeStart the element first.
    static QCoro::Generator<QQuickItem*> GetAncestors(QQuickItem* element, bool includeStart = false);

    template<typename T>
    static QCoro::Generator<T*> GetAncestorsOfType(QQuickItem* element)
    {
        for (QQuickItem* item : GetAncestors(element, false)) {
            if (auto* cast = qobject_cast<T*>(item))
                co_yield cast;
        }
    }

    template<typename T>
    static T* GetFirstAncestorOfType(QQuickItem* element)
    {
        for (T* item : GetAncestorsOfType<T>(element))
            return item;
        return nullptr;
    }

    // The scroll viewer of an element: the element itself when it is a Flickable (ListView,
    // GridView, ScrollView's flickable), otherwise the first Flickable of a depth-first search of
    // its children in child order; none when there is none.
    static QQuickItem* GetScrollViewer(QQuickItem* element);
    static bool IsScrollViewer(const QObject* element);

    // The current window: the focused Qt Quick window, otherwise the first one shown.
    static QQuickWindow* CurrentWindow();
    // The root of the window's items (the current window when none).
    static QQuickItem* GetRealWindowRoot(QQuickWindow* window = nullptr);
    // Whether the element lies in the item tree of the current window, popups included.
    static bool IsInVisualTree(QQuickItem* element);
};

} // namespace Qorvalynx::Controls
