#pragma once

#include <QString>
#include <QVariant>

namespace Qorvalynx::Services {

class INavigationService;

// Opens the page of a view model known only by its full type name (as the view models register
// themselves with the view-model locator, e.g. "Qorvalynx::ViewModels::Pages::MainPageViewModel").
// False when no such view model is registered.
bool NavigateByName(INavigationService& navigation, const QString& viewModelTypeName, const QVariant& parameter = {});

} // namespace Qorvalynx::Services
