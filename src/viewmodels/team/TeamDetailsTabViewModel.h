#pragma once

#include "api/model/Team.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/async/TaskCompletionSource.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/team/FeaturedMatchViewModel.h"
#include "viewmodels/team/TeamExtraInfoViewModel.h"
#include "viewmodels/team/TeamPerformanceViewModel.h"

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

// The details tab of the team page: the team's header item, its form and performance graph, its
// featured match (the one in progress or next, else the latest) and, for individual players, a
// profile. The blocks appear in that order; the team's colours go to the page header.
class TeamDetailsTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel,
                                public Infrastructure::IHandle<std::shared_ptr<API::Model::Team>>,
                                public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::TeamViewModel, Team)
    QORV_OBJECT_PROPERTY(Items::TeamDetails::TeamPerformanceViewModel, TeamPerformance)
    QORV_OBJECT_PROPERTY(Items::TeamDetails::FeaturedMatchViewModel, FeaturedMatch)
    QORV_OBJECT_PROPERTY(Items::TeamDetails::TeamExtraInfoViewModel, TeamExtraInfo)

public:
    TeamDetailsTabViewModel();
    ~TeamDetailsTabViewModel() override;

    QString Header() const override;

    void Handle(const std::shared_ptr<API::Model::Team>& team) override;
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadTeamDetails();

    // The date format of the graph's first and last match.
    static constexpr const char* MatchDateFormat = "dd. MMM";

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    QCoro::Task<> LoadTeamPerformance();
    QCoro::Task<> LoadFeaturedMatch();

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    Async::TaskCompletionSource<bool> _waitForPerformance;
    Async::TaskCompletionSource<bool> _waitForFeaturedMatch;
    bool _messageReceived = false;
};

} // namespace Qorvalynx::ViewModels::Tabs
