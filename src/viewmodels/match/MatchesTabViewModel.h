/*
 * Declares the state and the steps behind one match's lists of related matches. Two message
 * handlers feed it: one takes the match itself, the other a change of favourites. The coroutines
 * request data, the Build methods turn events into row collections, and a separate pointer holds
 * the rows of each group. The last matches of each side have a second, filtered collection beside
 * the full one, and a filter selector for each side drives the choice between the rows.
 */
#pragma once

#include "api/model/Event.h"
#include "api/model/TeamLastNext.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "viewmodels/match/LastMatchesFilterSelectorViewModel.h"
#include "viewmodels/match/MatchesHeaderViewModel.h"
#include "viewmodels/match/Head2HeadInfoViewModel.h"
#include "viewmodels/match/EventDetailsSimpleHeaderViewModel.h"

#include <QPointer>

namespace Qorvalynx::Infrastructure {
// Forward declarations are enough because the members below are shared_ptr, which may hold an
// incomplete type; a source that calls these classes needs their full headers.
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

using EventPtr = std::shared_ptr<API::Model::Event>;

// The matches tab of a match: the head-to-head summary and five groups that open on demand (the
// earlier meetings, and each side's last and next matches). Last matches of team sports start
// with a filter row (at home or away only, this competition only).
class MatchesTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                            public Infrastructure::IHandle<EventPtr>,
                            public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    Q_PROPERTY(QObject* EventHeader READ EventHeaderObject NOTIFY EventHeaderChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Items::Matches::Head2HeadInfoViewModel* Head2HeadInfoViewModel READ Head2HeadInfoObject CONSTANT)

public:
    using EventList = QList<EventPtr>;
    using HeaderPtr = std::shared_ptr<Items::Matches::MatchesHeaderViewModel>;
    using FilterSelectorPtr = std::shared_ptr<Items::Matches::LastMatchesFilterSelectorViewModel>;
    using EventHeaderPtr = std::shared_ptr<Items::EventDetailsSimpleHeaderViewModel>;
    using CollectionPtr = std::shared_ptr<ViewModelCollection>;

    explicit MatchesTabViewModel(QObject* parent = nullptr);
    ~MatchesTabViewModel() override;

    QString Header() const override;
    // The two Handle overloads serve the two IHandle bases, and the message type alone selects
    // between them.
    void Handle(const EventPtr& message) override;
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    // Shares ownership of the same event object; the event is not copied.
    EventPtr Event() const { return _event; }
    EventHeaderPtr EventHeader() const { return _eventHeader; }
    std::shared_ptr<Items::Matches::Head2HeadInfoViewModel> Head2HeadInfo() const { return _head2HeadInfo; }

    // Static, so the answer can depend only on the sport passed in and can be asked for without a
    // tab.
    static bool DetermineIfFilterEnabled(const std::shared_ptr<API::Model::Sport>& sport);
    // The three Apply methods take the list by const reference and return another one by value, so
    // the caller's list keeps its entries and filters can be chained.
    EventList ApplyHomeFilter(const EventList& events) const;
    EventList ApplyAwayFilter(const EventList& events) const;
    EventList ApplyThisTournamentFilter(const EventList& events) const;
    CollectionPtr GetItemsForType(Items::Matches::MatchesHeaderType type) const;

    // These are coroutines: the tab can be destroyed while one is suspended, so members may be
    // touched after a co_await only once the object is known to be still alive.
    QCoro::Task<> LoadMatches();
    QCoro::Task<> UpdateHead2Head();
    QCoro::Task<> UpdateMatches();
    // Only the pointer is copied into the coroutine, not the item, so the item's lifetime must be
    // considered across each suspension.
    QCoro::Task<> OnItemSelectedAsync(QObject* item);

    void FilterLastMatchesHome();
    void FilterLastMatchesAway();

signals:
    // Must be emitted whenever the header pointer is replaced, or bindings on EventHeader keep the
    // old object.
    void EventHeaderChanged();
    // A header was opened with its matches: the view brings it to the top of its list.
    void groupOpened(QObject* group);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRefresh() override;
    void OnClose() override;
    void OnShare() override;
    void OnItemSelected(QObject* item) override;

private:
    // Hands QML a raw pointer while the shared_ptr member stays the owner.
    QObject* EventHeaderObject() const { return _eventHeader.get(); }
    // The property is CONSTANT and has no change signal, so this pointer must stay the same for
    // the tab's life; new data belongs inside the object, not in a replacement.
    Items::Matches::Head2HeadInfoViewModel* Head2HeadInfoObject() const { return _head2HeadInfo.get(); }

    QCoro::Task<> ActivateAsync();
    void CreateLastMatchesFilterSelectors();
    void RegisterLastMatchesFilterEvents();
    void UnregisterLastMatchesFilterEvents();
    void HomeTeamFilterChanged();
    void AwayTeamFilterChanged();
    // The filtered pointer is passed by non-const reference so that the method can put a new
    // collection in the caller's member, while the unfiltered pointer cannot be replaced.
    void FilterLastMatches(const FilterSelectorPtr& selector, const CollectionPtr& unfiltered, bool home,
        CollectionPtr& filtered);
    void RefillOpenHeader(const HeaderPtr& header, const CollectionPtr& rows);
    // The maximum is optional, so having no maximum stays distinct from a maximum of 0.
    CollectionPtr BuildRows(const std::shared_ptr<API::Model::EventList>& events, const std::shared_ptr<API::Model::Team>& team,
        std::optional<int> maximum) const;
    CollectionPtr BuildRowsFromEvents(const EventList& events, const std::shared_ptr<API::Model::Team>& team) const;
    // The const reference protects only the pointer; the collection behind it can still receive a
    // row.
    void AddEmptyStateIfEmpty(const CollectionPtr& rows) const;
    HeaderPtr CreateHeader(Items::Matches::MatchesHeaderType type, const std::shared_ptr<API::Model::Team>& team) const;

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    EventPtr _event;
    EventHeaderPtr _eventHeader;
    std::shared_ptr<Items::Matches::Head2HeadInfoViewModel> _head2HeadInfo;
    // Whether the last request of the earlier meetings, or of the teams' matches, got an answer.
    bool _answered = false;
    FilterSelectorPtr _homeTeamFilterSelector;
    FilterSelectorPtr _awayTeamFilterSelector;
    HeaderPtr _lastMatchesHomeHeader;
    HeaderPtr _lastMatchesAwayHeader;
    CollectionPtr _head2Head;
    CollectionPtr _homeTeamLast;
    CollectionPtr _awayTeamLast;
    // Held apart from the full lists so that a change of filter can start again from all the rows
    // without another request.
    CollectionPtr _homeTeamLastFiltered;
    CollectionPtr _awayTeamLastFiltered;
    CollectionPtr _homeTeamNext;
    CollectionPtr _awayTeamNext;
    // Keeps the connection handles so that exactly these connections can be broken later.
    std::vector<QMetaObject::Connection> _filterConnections;
};

} // namespace Qorvalynx::ViewModels::Tabs
