#pragma once

#include "api/model/EventList.h"
#include "api/model/Season.h"
#include "api/model/Tournament.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/async/TaskCompletionSource.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

// The matches tab of the league page: every match of the chosen season (or of a tennis
// tournament without seasons) under competition and round headers, and the row the view scrolls
// to after the first load, a few rows above the next match to be played.
class LeagueMatchesTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                  public Infrastructure::IHandle<std::shared_ptr<API::Model::Tournament>>,
                                  public Infrastructure::IHandle<std::shared_ptr<API::Model::Season>>,
                                  public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::TournamentViewModel, Tournament)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FollowViewVisibility)
    QORV_OBJECT_PROPERTY(Items::EventViewModel, NearestItem)

public:
    LeagueMatchesTabViewModel();
    ~LeagueMatchesTabViewModel() override;

    QString Header() const override;

    void Handle(const std::shared_ptr<API::Model::Tournament>& tournament) override;
    void Handle(const std::shared_ptr<API::Model::Season>& season) override;
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadMatches();
    void FindNearestItem();

    // The rows of an event list under competition and round headers, with the competition's header
    // moved above its first round header when the list holds one competition.
    static ViewModelCollection::Items BuildLeagueMatchRows(const std::shared_ptr<API::Model::EventList>& events);

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    bool IgnoresMessages() const;

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    Async::TaskCompletionSource<std::shared_ptr<API::Model::Season>> _waitForSeasonCompletionSource;
    std::shared_ptr<API::Model::Tournament> _tournament;
    std::shared_ptr<API::Model::Season> _season;
};

// The row the view scrolls to: starting three rows above the earliest not-started match, the first
// match row at or above that place; with no match to come, the last item when it is a match row.
// No list, or no match row above the place, keeps the current one (given as `current`).
std::shared_ptr<Items::EventViewModel> FindNearestEventRow(const ViewModelCollection::Items& items,
                                                           std::shared_ptr<Items::EventViewModel> current,
                                                           bool lastRowWhenNoneToCome);

} // namespace Qorvalynx::ViewModels::Tabs
