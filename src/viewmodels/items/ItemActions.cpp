/*
 * Turns a view model's full class name into a navigation request. The page names are held as
 * constants, the matching view name is derived from them by text replacement, and the view-model
 * locator supplies a factory when it knows that view.
 */
#include "viewmodels/items/ItemActions.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "services/navigation/INavigationService.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

const QString ItemActions::TeamDetailsPage = u"Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel"_s;
const QString ItemActions::LeagueDetailsPage = u"Qorvalynx::ViewModels::Pages::LeagueDetailsPageViewModel"_s;
const QString ItemActions::PlayerDetailsPage = u"Qorvalynx::ViewModels::Pages::PlayerDetailsPageViewModel"_s;

void ItemActions::NavigateTo(const QString& viewModelFullName, const QVariant& parameter)
{
    auto navigation = Infrastructure::IoC::Resolve<Services::INavigationService>();
    // "Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel" becomes
    // "Qorvalynx::Views::Pages::TeamDetailsPageView": the namespace is swapped, then the five
    // letters of "Model" are cut.
    QString viewName = viewModelFullName;
    viewName.replace(u"::ViewModels::"_s, u"::Views::"_s);
    if (viewName.endsWith(u"ViewModel"_s))
        viewName.chop(5);
    Services::INavigationService::ViewModelFactory factory;
    // For a view unknown to the locator the factory stays empty, and navigation is still
    // requested. The lambda copies viewName because it may run after this method has returned.
    if (!Infrastructure::ViewModelLocator::LocateTypeForViewType(viewName).isNull())
        factory = [viewName] { return Infrastructure::ViewModelLocator::LocateForViewType(viewName); };
    navigation->Navigate(viewModelFullName, std::move(factory), parameter);
}

void ItemActions::ShowDialog(const QString& viewName, std::shared_ptr<QObject> viewModel)
{
    Q_UNUSED(viewName);
    Q_UNUSED(viewModel);
}

void ItemActions::ShowMessage(const QString& text)
{
    Q_UNUSED(text);
}

QString ItemActions::UniqueTournamentImageUri(int uniqueTournamentId)
{
    Q_UNUSED(uniqueTournamentId);
    return u"ms-appx:///Assets/Images/Icons/about.png"_s;
}

} // namespace Qorvalynx::ViewModels::Items
