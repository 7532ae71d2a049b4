#pragma once

#include "api/model/Team.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "viewmodels/team/SquadPositionHeaderViewModel.h"

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

// The squad tab of the team page: the team's players in the service's order; for football a
// coloured position header before each run of players of one position.
class SquadTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel, public Infrastructure::IHandle<std::shared_ptr<API::Model::Team>>
{
    Q_OBJECT

public:
    using PlayerPositionType = Items::TeamDetails::PlayerPositionType;

    SquadTabViewModel();
    ~SquadTabViewModel() override;

    QString Header() const override;

    void Handle(const std::shared_ptr<API::Model::Team>& team) override;

    QCoro::Task<> LoadSquad();

    // "F", "M", "D" and "G" give their positions; anything else (none included) Unknown.
    static PlayerPositionType GetPositionTypeFromString(const QString& position);

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::Model::Team> _team;
};

} // namespace Qorvalynx::ViewModels::Tabs
