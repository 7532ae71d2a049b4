#pragma once

#include "api/model/Team.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/EventViewModel.h"

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

// The matches tab of the team page: the team's last matches (latest first, its results marked)
// and its coming matches, under competition headers, and the row the view scrolls to after the
// first load.
class TeamMatchesTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                public Infrastructure::IHandle<std::shared_ptr<API::Model::Team>>,
                                public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::EventViewModel, NearestItem)

public:
    TeamMatchesTabViewModel();
    ~TeamMatchesTabViewModel() override;

    QString Header() const override;

    void Handle(const std::shared_ptr<API::Model::Team>& team) override;
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadMatches();
    void FindNearestItem();

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::Model::Team> _team;
};

} // namespace Qorvalynx::ViewModels::Tabs
