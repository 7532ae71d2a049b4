#pragma once

#include "api/model/Event.h"
#include "api/model/EventLineups.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "viewmodels/common/IEventScreen.h"
#include "viewmodels/match/lineups/BasketballLineupsSortSelectorViewModel.h"
#include "viewmodels/match/lineups/InteractiveLineupsViewModel.h"

#include <QPointer>

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}
namespace Qorvalynx::Services {
class IShareService;
}

namespace Qorvalynx::ViewModels::Tabs {

using EventPtr = std::shared_ptr<API::Model::Event>;

// The line-ups tab of a match: for basketball a box score per team with its sort selector; for
// every other sport the line-up list, with the starting elevens on a pitch when both are complete
// and both formations are known (the list then keeps the bench). A player touched on it opens his
// statistics in this match, so the tab tells its items which match it shows.
class LineupsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel, public Infrastructure::IHandle<EventPtr>, public Items::IEventScreen
{
    Q_OBJECT
    Q_PROPERTY(QObject* InteractiveLineups READ InteractiveLineupsObject NOTIFY InteractiveLineupsChanged)
    Q_PROPERTY(QString PlayerRatingsInfoMessage READ PlayerRatingsInfoMessage NOTIFY PlayerRatingsInfoMessageChanged)

public:
    using LineupsPtr = std::shared_ptr<API::Model::EventLineups>;
    using PlayerList = API::Model::EventLineups::PlayerList;
    using SortType = Items::BasketballLineupsSortSelectorViewModel::SortType;
    using SortSelectorPtr = std::shared_ptr<Items::BasketballLineupsSortSelectorViewModel>;

    explicit LineupsTabViewModel(QObject* parent = nullptr);
    ~LineupsTabViewModel() override;

    QString Header() const override;
    // Keeps the first match only.
    void Handle(const EventPtr& message) override;

    EventPtr Event() const { return _event; }
    EventPtr ShownEvent() const override { return _event; }
    std::shared_ptr<Items::InteractiveLineupsViewModel> InteractiveLineups() const { return _interactiveLineups; }
    QString PlayerRatingsInfoMessage() const { return _playerRatingsInfoMessage; }
    // Shares a picture of the pitch (the element the view shows it in) with the match's line-ups
    // text; the view calls it when asked through lineupsPictureRequested. Nothing without pitch,
    // match or element.
    Q_INVOKABLE void ShareLineupsPicture(QObject* element);
    SortSelectorPtr HomeSortSelector() const { return _homeSortSelector; }
    SortSelectorPtr AwaySortSelector() const { return _awaySortSelector; }

    // Whether a reply puts the starting elevens on the pitch.
    static bool QualifiesForPitch(const API::Model::EventLineups& lineups);

    QCoro::Task<> LoadLineups();
    QCoro::Task<> LoadGenericLineupsAsync();
    QCoro::Task<> LoadBasketballLineupsAsync();
    std::shared_ptr<ViewModelCollection> CreateLineupsViewModelCollection(const LineupsPtr& lineups,
        const std::shared_ptr<API::Model::Team>& homeTeam, const std::shared_ptr<API::Model::Team>& awayTeam, bool includeStarters);
    std::shared_ptr<ViewModelCollection> CreateBasketballLineupsViewModelCollection(const LineupsPtr& lineups,
        const std::shared_ptr<API::Model::Team>& homeTeam, const std::shared_ptr<API::Model::Team>& awayTeam);
    ViewModelCollection::Items CreatePlayerListBySortType(const std::optional<PlayerList>& players, SortType sortType);

signals:
    void InteractiveLineupsChanged();
    void PlayerRatingsInfoMessageChanged();
    // Sharing the tab while it shows a pitch: a view that shows it answers with
    // ShareLineupsPicture; without an answer the match's text is shared.
    void lineupsPictureRequested();

protected:
    void OnActivate() override;
    void OnRefresh() override;
    void OnClose() override;
    void OnShare() override;

private:
    QObject* InteractiveLineupsObject() const { return _interactiveLineups.get(); }
    QCoro::Task<> ActivateAsync();
    void SetItemsOrMerge(std::shared_ptr<ViewModelCollection> rows);
    void AddSide(ViewModelCollection::Items& rows, const LineupsPtr& lineups, bool home, bool includeStarters);
    ViewModelCollection::Item CreateTeamRow(const std::shared_ptr<API::Model::Team>& team);
    SortSelectorPtr EnsureSortSelector(SortSelectorPtr& selector);
    void SortSelectorOnPropertyChanged(const QString& propertyName);

    std::shared_ptr<Services::IShareService> _shareService;
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    EventPtr _event;
    SortSelectorPtr _homeSortSelector;
    SortSelectorPtr _awaySortSelector;
    LineupsPtr _currentEventLineups;
    std::shared_ptr<Items::InteractiveLineupsViewModel> _interactiveLineups;
    QString _playerRatingsInfoMessage;
    bool _pictureShared = false;
};

} // namespace Qorvalynx::ViewModels::Tabs
