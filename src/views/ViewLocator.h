#pragma once

#include "views/ViewRegistry.h"

#include <QObject>
#include <QString>
#include <optional>

class QQmlEngine;
class QQmlContext;
class QQuickItem;

namespace Qorvalynx::Views {

// Finds the view of a view model by name: the view model's full name (namespaces joined by dots)
// with every "ViewModel" replaced by "View" ("Qorvalynx.ViewModels.Pages.MainPageViewModel" ->
// "Qorvalynx.Views.Pages.MainPageView"), looked up in the view catalogue, which knows each view by
// its file name whatever feature folder holds it. Nothing is cached.
class ViewLocator
{
public:
    ViewLocator() = delete;

    // "Qorvalynx::ViewModels::Tabs::GamesTabViewModel" or the dotted form -> the view's full name.
    static QString ViewNameForModelName(const QString& modelTypeName);
    // The reverse: the view model's dotted full name for a view's full name.
    static QString ModelNameForViewName(const QString& viewTypeName);
    static QString ModelTypeName(const QObject* viewModel);

    static std::optional<ViewType> LocateTypeForModelType(const QString& modelTypeName);
    static std::optional<ViewType> LocateTypeForModelType(const QMetaObject& modelType);
    template <typename TViewModel>
    static std::optional<ViewType> LocateTypeForModelType()
    {
        return LocateTypeForModelType(TViewModel::staticMetaObject);
    }

    // Creates a new instance of a view. A view that cannot be built is an error.
    static QQuickItem* CreateView(const ViewType& type, QQmlEngine* engine, QQmlContext* context = nullptr);
    // Creates a new view of the view-model type in the engine; none when the type has no view.
    // A view that cannot be built is an error.
    static QQuickItem* LocateForModelType(const QString& modelTypeName, QQmlEngine* engine, QQmlContext* context = nullptr);
    static QQuickItem* LocateForModel(const QObject* viewModel, QQmlEngine* engine, QQmlContext* context = nullptr);
    // The view's full name for a view item it created (its class is the QML file's type).
    static QString ViewNameOf(const QObject* view);
};

} // namespace Qorvalynx::Views
