#pragma once

#include "foundation/infrastructure/IoC.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace Qorvalynx::Infrastructure {

// Finds the view model of a view by name: the view type's full name with every "View" replaced
// by "ViewModel" ("Qorvalynx::Views::Pages::MainPageView" names
// "Qorvalynx::ViewModels::Pages::MainPageViewModel"). C++ cannot look types up by name, so
// each page view model is made known once with Register; the container then builds a new one
// on every request.
class ViewModelLocator
{
public:
    ViewModelLocator() = delete;

    using Factory = std::function<std::shared_ptr<QObject>()>;

    template <typename T>
    static void Register(const QString& fullName)
    {
        RegisterFactory(fullName, [] { return std::static_pointer_cast<QObject>(IoC::Resolve<T>()); });
    }
    static void RegisterFactory(const QString& fullName, Factory factory);

    // The view-model name for a view name when such a view model is known; a null text otherwise.
    static QString LocateTypeForViewType(const QString& viewTypeFullName);
    // A new view model for the view name; none when no view model matches.
    static std::shared_ptr<QObject> LocateForViewType(const QString& viewTypeFullName);
    // The view model of a view: none for no view; the view's data context when it has one (nothing is
    // built, and the data context stays owned by whoever set it); otherwise a new view model for the
    // view's type name (its `qorvViewName`, "Qorvalynx.Views.Pages.MainPageView"), as LocateForViewType.
    static std::shared_ptr<QObject> LocateForView(QObject* view);
};

// Attaches a view model to its view.
class ViewModelBinder
{
public:
    ViewModelBinder() = delete;

    // Makes the view model the view's data context (its `dataContext` property); nothing for no view
    // or a view without a data context.
    static void Bind(QObject* viewModel, QObject* view);
};

} // namespace Qorvalynx::Infrastructure
