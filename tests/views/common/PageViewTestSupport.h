#pragma once

#include "common/ViewTestHost.h"

#include "views/ViewRegistry.h"

#include <QAccessible>

#include <functional>
#include <memory>

namespace Qorvalynx::Tests::PageViews {

using Tests::WaitUntil;

// The shared view-test host, showing one view at a time: the view of a view model, found by name
// as the application finds it, or a dialog by its file. Every QML warning is recorded; a test ends
// by expecting none.
class ViewHost : public ViewTestHost
{
public:
    ViewHost(int width = 1200, int height = 800) : ViewTestHost(QSize(width, height), false, {}) {}

    // The view of the view model in the window, with the view model as its data context.
    QQuickItem* Show(QObject* viewModel)
    {
        view = Views::ViewLocator::LocateForModel(viewModel, &engine);
        if (!view)
            return nullptr;
        Qorvalynx::Infrastructure::ViewModelBinder::Bind(viewModel, view);
        Place(view);
        // Lists lay out their rows only in a window that is shown.
        window.show();
        Pump();
        PlacePageHost();
        return view;
    }

    // A page, once in a scene, moves itself into the host item its frame shows; without a frame
    // that item is put into the window here, as the frame would, so that the page is on screen
    // and takes the mouse and the keyboard.
    void PlacePageHost()
    {
        QQuickItem* pageHost = view ? view->parentItem() : nullptr;
        if (!pageHost || pageHost == window.contentItem() || pageHost->window())
            return;
        pageHost->setParentItem(window.contentItem());
        pageHost->setSize(window.size());
        Pump();
    }

    // A dialog or other view created from its file with the given data context.
    QQuickItem* Create(const QString& viewFullName, QObject* dataContext = nullptr)
    {
        const auto type = Views::ViewRegistry::Find(viewFullName);
        if (!type)
            return nullptr;
        view = Views::ViewLocator::CreateView(*type, &engine);
        if (view && dataContext)
            Qorvalynx::Infrastructure::ViewModelBinder::Bind(dataContext, view);
        if (view)
            Place(view);
        Pump();
        return view;
    }

    template<typename T = QQuickItem>
    T* Find(const QString& objectName) const
    {
        return view ? view->findChild<T*>(objectName) : nullptr;
    }

    void Resize(int width, int height)
    {
        window.resize(width, height);
        if (view)
            view->setSize(window.size());
        if (QQuickItem* pageHost = view ? view->parentItem() : nullptr; pageHost && pageHost != window.contentItem())
            pageHost->setSize(window.size());
        Pump();
    }

    QQuickItem* view = nullptr;
};

// The texts of the visible Text items under an item, in tree order.
inline QStringList VisibleTexts(QQuickItem* root)
{
    QStringList texts;
    if (!root)
        return texts;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText")) {
            const QString text = item->property("text").toString();
            if (!text.isEmpty())
                texts << text;
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return texts;
}

// The name a screen reader announces for the item.
inline QString AccessibleName(QQuickItem* item)
{
    QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A left click in the middle of the item, as the mouse gives it to the window.
inline void Click(QQuickWindow& window, QQuickItem* item)
{
    // Positioners and layouts place their items when the window polishes: the item is clicked
    // where the person sees it.
    ViewHost::Pump();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    QCoreApplication::processEvents();
}

// The first item under root whose accessible name is the text (visible items only).
inline QQuickItem* FindByAccessibleName(QQuickItem* root, const QString& name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (AccessibleName(root) == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = FindByAccessibleName(child, name))
            return found;
    }
    return nullptr;
}

} // namespace Qorvalynx::Tests::PageViews
