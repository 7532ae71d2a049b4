#include "services/navigation/NavigateByName.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "services/navigation/INavigationService.h"

namespace Qorvalynx::Services {

bool NavigateByName(INavigationService& navigation, const QString& viewModelTypeName, const QVariant& parameter)
{
    // The locator finds view models by the name of their view: every "View" becomes "ViewModel".
    QString viewName = viewModelTypeName;
    viewName.replace(QStringLiteral("ViewModel"), QStringLiteral("View"));
    if (Infrastructure::ViewModelLocator::LocateTypeForViewType(viewName).isNull())
        return false;
    return navigation.Navigate(
        viewModelTypeName, [viewName] { return Infrastructure::ViewModelLocator::LocateForViewType(viewName); }, parameter);
}

} // namespace Qorvalynx::Services
