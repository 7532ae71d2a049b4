/*
 * Declares a page that holds four tabs from construction but shows the last two only when the
 * team's sport calls for them. It listens for two message types: the team, which fixes the tabs
 * and the Team property, and the colours, which set the header properties. Each is accepted once.
 * The tabs listen for the team on their own, so the page does not hand it to them.
 */
#pragma once

#include "api/model/Team.h"
#include "api/model/TeamColors.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/team/SquadTabViewModel.h"
#include "viewmodels/competition/StandingsTabViewModel.h"
#include "viewmodels/team/TeamDetailsTabViewModel.h"
#include "viewmodels/team/TeamMatchesTabViewModel.h"

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
}

namespace Qorvalynx::ViewModels::Pages {

// The page of one team (or of one player of an individual sport): details and matches, standings
// for every sport but tennis, the squad for football and basketball; the header in the team's
// colours; sharing.
class TeamDetailsPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel,
                                 public Infrastructure::IHandle<std::shared_ptr<API::Model::Team>>,
                                 public Infrastructure::IHandle<std::shared_ptr<API::Model::TeamColors>>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::TeamViewModel, Team)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HeaderBackground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HeaderForeground)
    QORV_PROPERTY(QString, HeaderTheme)

public:
    using Dependencies = std::tuple<Tabs::TeamDetailsTabViewModel, Tabs::TeamMatchesTabViewModel, Tabs::StandingsTabViewModel,
                                    Tabs::SquadTabViewModel>;

    // The page shares ownership of the tabs passed in. Standings and squad are kept even when the
    // sport never adds them to the visible items.
    TeamDetailsPageViewModel(std::shared_ptr<Tabs::TeamDetailsTabViewModel> teamDetailsTab,
                             std::shared_ptr<Tabs::TeamMatchesTabViewModel> teamMatchesTab,
                             std::shared_ptr<Tabs::StandingsTabViewModel> standingsTab,
                             std::shared_ptr<Tabs::SquadTabViewModel> squadTab);
    ~TeamDetailsPageViewModel() override;

    // Has an effect only while the Team property is empty and the record is not null.
    void Handle(const std::shared_ptr<API::Model::Team>& team) override;
    // Takes the first non-null colours and applies them to the header on the UI thread.
    void Handle(const std::shared_ptr<API::Model::TeamColors>& colors) override;

    std::shared_ptr<Tabs::TeamDetailsTabViewModel> TeamDetailsTab() const { return _teamDetailsTabViewModel; }
    std::shared_ptr<Tabs::TeamMatchesTabViewModel> TeamMatchesTab() const { return _teamMatchesTabViewModel; }
    std::shared_ptr<Tabs::StandingsTabViewModel> StandingsTab() const { return _standingsTabViewModel; }
    // Returns the tab even when it is not among the page's items, so a result does not mean that
    // the squad is shown.
    std::shared_ptr<Tabs::SquadTabViewModel> SquadTab() const { return _squadTabViewModel; }

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnClose() override;
    void OnShare() override;

private:
    // Held for the page's whole life, because the destructor still needs it to unsubscribe.
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Tabs::TeamDetailsTabViewModel> _teamDetailsTabViewModel;
    std::shared_ptr<Tabs::TeamMatchesTabViewModel> _teamMatchesTabViewModel;
    std::shared_ptr<Tabs::StandingsTabViewModel> _standingsTabViewModel;
    std::shared_ptr<Tabs::SquadTabViewModel> _squadTabViewModel;
    // Becomes true with the first non-null colours, readable or not, and is never reset, so a
    // refresh of the details tab does not recolour the header.
    bool _colorsReceived = false;
};

} // namespace Qorvalynx::ViewModels::Pages
