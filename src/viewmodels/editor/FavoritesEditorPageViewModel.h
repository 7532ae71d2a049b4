#pragma once

#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "viewmodels/editor/FavoritesEditorTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// The favourites editor: players, teams and competitions, each followed or unfollowed in place.
// A NavigationParameter whose InitialTabType names one of the three tabs opens on it.
class FavoritesEditorPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* NavigateToSearchPageCommand READ NavigateToSearchPageCommand CONSTANT)

public:
    using Dependencies = std::tuple<Tabs::PlayersEditorTabViewModel, Tabs::TeamsEditorTabViewModel, Tabs::LeaguesEditorTabViewModel>;

    FavoritesEditorPageViewModel(std::shared_ptr<Tabs::PlayersEditorTabViewModel> playersTab,
                                 std::shared_ptr<Tabs::TeamsEditorTabViewModel> teamsTab,
                                 std::shared_ptr<Tabs::LeaguesEditorTabViewModel> leaguesTab);

    QObject* NavigateToSearchPageCommand() const { return _navigateToSearchPageCommand.get(); }

protected:
    void OnInitialize() override;
    void OnActivate() override;

private:
    std::shared_ptr<Tabs::PlayersEditorTabViewModel> _playersTab;
    std::shared_ptr<Tabs::TeamsEditorTabViewModel> _teamsTab;
    std::shared_ptr<Tabs::LeaguesEditorTabViewModel> _leaguesTab;
    ItemPtr _initialTab;
    std::unique_ptr<Infrastructure::RelayCommand<>> _navigateToSearchPageCommand;
};

} // namespace Qorvalynx::ViewModels::Pages
