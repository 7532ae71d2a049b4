/*
 * Hosts the three editor tabs and decides which one is shown when the page opens. OnInitialize
 * adds the tabs and reads the navigation parameter, remembering a requested tab in _initialTab.
 * OnActivate then applies that request once more and clears it, so later activations leave the
 * current tab alone. A separate command navigates to the search page.
 */
#include "viewmodels/editor/FavoritesEditorPageViewModel.h"

#include "foundation/infrastructure/IoC.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/search/SearchPageViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

FavoritesEditorPageViewModel::FavoritesEditorPageViewModel(std::shared_ptr<Tabs::PlayersEditorTabViewModel> playersTab,
    std::shared_ptr<Tabs::TeamsEditorTabViewModel> teamsTab, std::shared_ptr<Tabs::LeaguesEditorTabViewModel> leaguesTab)
    : _playersTab(std::move(playersTab))
    , _teamsTab(std::move(teamsTab))
    , _leaguesTab(std::move(leaguesTab))
    , _navigateToSearchPageCommand(std::make_unique<Infrastructure::RelayCommand<>>(
          [] { Infrastructure::IoC::Resolve<Services::INavigationService>()->Navigate<SearchPageViewModel>(); }))
{
}

void FavoritesEditorPageViewModel::OnInitialize()
{
    BasePageViewModel::OnInitialize();
    // The tabs are added in the order players, teams, leagues, so players is the first tab when no
    // other is requested.
    Items().Add(_playersTab);
    Items().Add(_teamsTab);
    Items().Add(_leaguesTab);
    const QVariant parameter = Parameter();
    // Only a variant holding exactly a NavigationParameter is read; anything else, including an
    // empty variant, leaves _initialTab unset.
    if (parameter.metaType() != QMetaType::fromType<NavigationParameter>())
        return;
    const auto navigation = parameter.value<NavigationParameter>();
    if (!navigation.InitialTabType)
        return;
    const std::type_index wanted = *navigation.InitialTabType;
    if (wanted == std::type_index(typeid(Tabs::PlayersEditorTabViewModel)))
        _initialTab = _playersTab;
    else if (wanted == std::type_index(typeid(Tabs::TeamsEditorTabViewModel)))
        _initialTab = _teamsTab;
    else if (wanted == std::type_index(typeid(Tabs::LeaguesEditorTabViewModel)))
        _initialTab = _leaguesTab;
    // _initialTab stays set after this call because OnActivate needs it again.
    if (_initialTab)
        ActivateItem(_initialTab);
}

void FavoritesEditorPageViewModel::OnActivate()
{
    BasePageViewModel::OnActivate();
    // The page base opens on its first tab the first time; the asked-for tab wins.
    if (_initialTab) {
        // The request is taken out of the field before activation, so it is used only once.
        auto tab = std::move(_initialTab);
        _initialTab = nullptr;
        ActivateItem(tab);
    }
}

} // namespace Qorvalynx::ViewModels::Pages
