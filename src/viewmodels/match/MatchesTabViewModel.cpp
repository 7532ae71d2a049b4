/*
 * Shows a match's earlier meetings and both sides' last and next matches under five expandable
 * headers. The match arrives over the event aggregator; the first load asks for the head-to-head
 * list and builds the headers, and the rows of a group are fetched when its header is opened. The
 * fetched lists stay in members, so a filter change can work on them without a new request. The
 * loading coroutines report through the shared _answered flag, which their callers read right
 * after the await. Filter signals are connected on activation and disconnected on deactivation.
 */
#include "viewmodels/match/MatchesTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/EventList.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventTabSharing.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/FavoritesForwarding.h"
#include "viewmodels/common/ViewModelHelper.h"
#include "viewmodels/match/NextMatchesEmptyStateItem.h"
#include "viewmodels/match/EventDetailsSimpleHeaderViewModel.h"

#include <QSet>

#include <algorithm>

namespace Qorvalynx::ViewModels::Tabs {

using API::Model::Sport;
using Contexts::ApplicationContext;
using Infrastructure::IEventAggregator;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using FavoritesChangedMessage = Helpers::FavoritesHelper::FavoritesChangedMessage;

MatchesTabViewModel::MatchesTabViewModel(QObject* parent) : ItemsTabViewModel(parent)
{
    _eventAggregator = IoC::Resolve<IEventAggregator>();
    _dataService = IoC::Resolve<API::IDataService>();
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
    // The selectors need the factory resolved above. They are created once and put back into each
    // newly filtered list, so the chosen filters survive a reload of the rows.
    CreateLastMatchesFilterSelectors();
    _head2HeadInfo = _viewModelFactory->CreateViewModel<Items::Matches::Head2HeadInfoViewModel>();
}

MatchesTabViewModel::~MatchesTabViewModel()
{
    UnregisterLastMatchesFilterEvents();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString MatchesTabViewModel::Header() const
{
    return Localization::Strings::DetailsPageViewMatches();
}

void MatchesTabViewModel::CreateLastMatchesFilterSelectors()
{
    auto home = std::make_shared<ViewModelContext>();
    home->WithPropertyOfType<Items::Matches::LastMatchesFilterSelectorViewModel::LastMatchesType>(Items::Matches::LastMatchesFilterSelectorViewModel::LastMatchesType::Home);
    _homeTeamFilterSelector = _viewModelFactory->CreateViewModel<Items::Matches::LastMatchesFilterSelectorViewModel>(home);
    auto away = std::make_shared<ViewModelContext>();
    away->WithPropertyOfType<Items::Matches::LastMatchesFilterSelectorViewModel::LastMatchesType>(Items::Matches::LastMatchesFilterSelectorViewModel::LastMatchesType::Away);
    _awayTeamFilterSelector = _viewModelFactory->CreateViewModel<Items::Matches::LastMatchesFilterSelectorViewModel>(away);
}

void MatchesTabViewModel::Handle(const EventPtr& message)
{
    // A null result leaves the present header in place, and the property is not set.
    if (auto header = Items::EventDetailsSimpleHeaderViewModel::TakeEvent(*_viewModelFactory, message,
            ApplicationContext::Matches, _event, _eventHeader))
        SetProperty(_eventHeader, header, &MatchesTabViewModel::EventHeaderChanged);
}

void MatchesTabViewModel::Handle(const FavoritesChangedMessage& message)
{
    // The headers pass the message on to their rows.
    if (const auto items = Items(); items && items->Count() > 0)
        Items::ForwardFavoritesChanged(items->ItemList(), message);
}

void MatchesTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // A tab that is already loaded shows what it has when it is activated again. The load is
    // detached because OnActivate is not a coroutine and cannot await it.
    if (!IsLoaded()) {
        auto activation = ActivateAsync();
        Async::Detach(std::move(activation));
    }
    RegisterLastMatchesFilterEvents();
}

QCoro::Task<> MatchesTabViewModel::ActivateAsync()
{
    // The tab can be destroyed while the load is suspended, so after the await it is reached
    // through this guarded pointer.
    QPointer<MatchesTabViewModel> self(this);
    auto load = RunTaskAsync([this]() { return LoadMatches(); });
    co_await load;
    if (self)
        self->SetIsLoaded(true);
}

void MatchesTabViewModel::OnDeactivate()
{
    ItemsTabViewModel::OnDeactivate();
    UnregisterLastMatchesFilterEvents();
}

void MatchesTabViewModel::OnRefresh()
{
    auto load = RunTaskAsync([this]() { return LoadMatches(); });
    Async::Detach(std::move(load));
}

void MatchesTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void MatchesTabViewModel::OnShare()
{
    EventTabSharing::ShareEventStatus(*_dataService, _event);
}

MatchesTabViewModel::HeaderPtr MatchesTabViewModel::CreateHeader(Items::Matches::MatchesHeaderType type, const std::shared_ptr<API::Model::Team>& team) const
{
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType<Items::Matches::MatchesHeaderType>(type);
    // A null team is left out of the context, where the header treats it as optional; the
    // head-to-head header is created this way.
    if (team)
        context->WithPropertyOfType<std::shared_ptr<API::Model::Team>>(team);
    return _viewModelFactory->CreateViewModel<Items::Matches::MatchesHeaderViewModel>(context);
}

QCoro::Task<> MatchesTabViewModel::LoadMatches()
{
    // No match has been received yet, so the method returns before the tab enters its loading
    // state.
    if (!_event)
        co_return;
    QPointer<MatchesTabViewModel> self(this);
    BeginLoad();
    // The first step asks for the earlier meetings alone. The team lists cost two more requests
    // and are fetched when a header is open.
    auto head2Head = UpdateHead2Head();
    co_await head2Head;
    // The same test follows the other awaits in this method: the tab may be gone by then, and
    // reading a member would touch freed memory.
    if (!self)
        co_return;
    if (!_answered) {
        EndLoad(LoadResult::Failed);
        co_return;
    }

    if (!Items()) {
        EndLoad(LoadResult::Content);
        // First load: the headers are created closed and without rows. The two last-matches
        // headers are also kept in members because a filter change has to find them again to
        // refill their groups.
        _lastMatchesHomeHeader = CreateHeader(Items::Matches::MatchesHeaderType::LastMatchesHome, _event->HomeTeam);
        _lastMatchesAwayHeader = CreateHeader(Items::Matches::MatchesHeaderType::LastMatchesAway, _event->AwayTeam);
        // This order is the order in the tab: head to head, last and next of the home side, last
        // and next of the away side.
        ViewModelCollection::Items headers { CreateHeader(Items::Matches::MatchesHeaderType::Head2HeadMatches, nullptr), _lastMatchesHomeHeader,
            CreateHeader(Items::Matches::MatchesHeaderType::NextMatchesHome, _event->HomeTeam), _lastMatchesAwayHeader,
            CreateHeader(Items::Matches::MatchesHeaderType::NextMatchesAway, _event->AwayTeam) };
        SetItems(std::make_shared<ViewModelCollection>(std::move(headers)));
        co_return;
    }

    // Lets one refresh fetch the lists at most once. With three open headers, the first one
    // triggers UpdateMatches and the other two take their rows from the same replies. Closed
    // headers are passed over, since opening one fetches anew.
    bool updated = false;
    // The loop walks a copy of the list, because it is suspended at the awaits and the collection
    // may change in the meantime.
    const auto headers = Items()->ItemList();
    for (const auto& item : headers) {
        auto header = std::dynamic_pointer_cast<Items::Matches::MatchesHeaderViewModel>(item);
        if (!header || !header->IsExpanded())
            continue;
        if (!updated) {
            auto matches = UpdateMatches();
            co_await matches;
            if (!self)
                co_return;
            if (!_answered) {
                // The rows shown stay, marked as not current.
                EndLoad(LoadResult::Failed);
                co_return;
            }
            updated = true;
        }
        auto rows = GetItemsForType(header->MatchesHeaderType());
        if (rows && header->GroupItems()) {
            auto merge = header->GroupItems()->Update(rows->ItemList());
            co_await merge;
            if (!self)
                co_return;
        }
    }
}

// Callers pass a team for the last-matches lists alone, and a maximum only when no filter will be
// applied to the rows afterwards.
MatchesTabViewModel::CollectionPtr MatchesTabViewModel::BuildRows(
    const std::shared_ptr<API::Model::EventList>& events, const std::shared_ptr<API::Model::Team>& team, std::optional<int> maximum) const
{
    return Items::ViewModelHelper::CreateViewModelCollection(
        ApplicationContext::Matches, events, std::nullopt, true, false, team, std::nullopt, maximum);
}

MatchesTabViewModel::CollectionPtr MatchesTabViewModel::BuildRowsFromEvents(const EventList& events, const std::shared_ptr<API::Model::Team>& team) const
{
    return Items::ViewModelHelper::CreateViewModelCollection(
        ApplicationContext::Matches, std::optional<EventList>(events), true, team);
}

void MatchesTabViewModel::AddEmptyStateIfEmpty(const CollectionPtr& rows) const
{
    // A null collection is passed over; the placeholder row goes only into a list that exists and
    // has no rows.
    if (rows && rows->Count() == 0)
        rows->Add(_viewModelFactory->CreateViewModel<Items::Matches::NextMatchesEmptyStateItem>());
}

QCoro::Task<> MatchesTabViewModel::UpdateHead2Head()
{
    QPointer<MatchesTabViewModel> self(this);
    // The local pointer keeps the requested match alive and fixed. If another match replaces
    // _event while the request is pending, the row below is still built for the match the reply
    // belongs to.
    auto event = _event;
    const QString id = QString::number(event->Id);
    auto request = _dataService->GetEventHead2HeadAsync(id);
    auto reply = co_await request;
    if (!self)
        co_return;
    // Tells a missing reply from a reply without meetings. The first leaves _head2Head as it was,
    // the second replaces it with whatever BuildRows makes of an empty list.
    _answered = reply != nullptr;
    if (!reply)
        co_return;
    _head2Head = BuildRows(reply, nullptr, std::nullopt);
    auto context = std::make_shared<ModelWrapperContext<API::Model::Event>>(event);
    context->WithPropertyOfType<ApplicationContext>(ApplicationContext::Matches);
    auto row = _viewModelFactory->CreateViewModel<Items::EventViewModel>(context);
    // Stays without a value when no collection was built, which keeps that case distinct from an
    // empty list of meetings.
    std::optional<ViewModelCollection::Items> meetings;
    if (_head2Head)
        meetings = _head2Head->ItemList();
    _head2HeadInfo->Initialize(row, meetings);
}

QCoro::Task<> MatchesTabViewModel::UpdateMatches()
{
    QPointer<MatchesTabViewModel> self(this);
    auto event = _event;
    const QString id = QString::number(event->Id);
    const QString homeId = event->HomeTeam ? QString::number(event->HomeTeam->Id) : QString();
    const QString awayId = event->AwayTeam ? QString::number(event->AwayTeam->Id) : QString();
    // The three requests are created before the first is awaited, so QCoro's eagerly started tasks
    // overlap instead of running one after another. One test of self after the last await is
    // enough, as nothing in between touches the tab.
    auto head2HeadRequest = _dataService->GetEventHead2HeadAsync(id);
    auto homeRequest = _dataService->GetTeamLastNextAsync(homeId);
    auto awayRequest = _dataService->GetTeamLastNextAsync(awayId);
    auto head2Head = co_await head2HeadRequest;
    auto home = co_await homeRequest;
    auto away = co_await awayRequest;
    if (!self)
        co_return;
    // A missing reply is no answer, not a list without matches: the rows shown stay.
    _answered = head2Head && home && away;
    // Returns without ending the load. Both callers read _answered and report the failure
    // themselves, and OnItemSelectedAsync has to clear the header's loading mark before that.
    if (!_answered)
        co_return;
    EndLoad(LoadResult::Content);
    const auto homeLast = home ? home->Last : nullptr;
    const auto homeNext = home ? home->Next : nullptr;
    const auto awayLast = away ? away->Last : nullptr;
    const auto awayNext = away ? away->Next : nullptr;

    _head2Head = BuildRows(head2Head, nullptr, std::nullopt);
    _homeTeamNext = BuildRows(homeNext, nullptr, std::nullopt);
    _awayTeamNext = BuildRows(awayNext, nullptr, std::nullopt);
    // Sports with a filter keep the whole last-matches list as the source for filtering. Cutting
    // it to 10 here would lose matches: if 4 of the latest 10 were at home, the home filter could
    // not find a fifth one further back.
    if (DetermineIfFilterEnabled(event->Sport)) {
        _homeTeamLast = BuildRows(homeLast, event->HomeTeam, std::nullopt);
        _awayTeamLast = BuildRows(awayLast, event->AwayTeam, std::nullopt);
        FilterLastMatchesHome();
        FilterLastMatchesAway();
    } else {
        _homeTeamLast = BuildRows(homeLast, event->HomeTeam, 10);
        _awayTeamLast = BuildRows(awayLast, event->AwayTeam, 10);
        // Both members now point to the same collection, so a placeholder added to _homeTeamLast
        // below also appears in _homeTeamLastFiltered. The same holds for the away side.
        _homeTeamLastFiltered = _homeTeamLast;
        _awayTeamLastFiltered = _awayTeamLast;
    }
    AddEmptyStateIfEmpty(_homeTeamLast);
    AddEmptyStateIfEmpty(_awayTeamLast);
    AddEmptyStateIfEmpty(_homeTeamNext);
    AddEmptyStateIfEmpty(_awayTeamNext);
}

bool MatchesTabViewModel::DetermineIfFilterEnabled(const std::shared_ptr<Sport>& sport)
{
    if (!sport)
        return false;
    const QList<std::shared_ptr<Sport>> withFilter { Sport::AmericanFootball(), Sport::AussieRules(), Sport::Baseball(),
        Sport::Basketball(), Sport::Cricket(), Sport::Football(), Sport::Futsal(), Sport::Handball(), Sport::IceHockey(),
        Sport::Rugby(), Sport::Volleyball(), Sport::Waterpolo() };
    // Compares the sports by value, not by pointer, so a Sport object that came with the match
    // equals the predefined one.
    return std::any_of(withFilter.cbegin(), withFilter.cend(), [&](const auto& candidate) { return *candidate == *sport; });
}

// Keeps the events in which this match's home team also played at home. If that team has id 7, an
// event 7 against 9 stays and 9 against 7 is dropped. Events without a home team are dropped too.
MatchesTabViewModel::EventList MatchesTabViewModel::ApplyHomeFilter(const EventList& events) const
{
    EventList kept;
    const int homeId = _event && _event->HomeTeam ? _event->HomeTeam->Id : 0;
    for (const auto& event : events) {
        if (event && event->HomeTeam && event->HomeTeam->Id == homeId)
            kept.append(event);
    }
    return kept;
}

// The counterpart for the other side: if this match's away team has id 9, an event 7 against 9
// stays and 9 against 7 is dropped.
MatchesTabViewModel::EventList MatchesTabViewModel::ApplyAwayFilter(const EventList& events) const
{
    EventList kept;
    const int awayId = _event && _event->AwayTeam ? _event->AwayTeam->Id : 0;
    for (const auto& event : events) {
        if (event && event->AwayTeam && event->AwayTeam->Id == awayId)
            kept.append(event);
    }
    return kept;
}

MatchesTabViewModel::EventList MatchesTabViewModel::ApplyThisTournamentFilter(const EventList& events) const
{
    EventList kept;
    const auto& tournament = _event ? _event->Tournament : nullptr;
    // With no tournament to compare against, no event passes the filter.
    if (!tournament)
        return kept;
    for (const auto& event : events) {
        if (!event || !event->Tournament)
            continue;
        const bool sameTournament = event->Tournament->Id == tournament->Id;
        // The has_value test is needed because two empty optionals compare equal; without it, any
        // two tournaments lacking a UniqueId would count as the same competition. With it,
        // tournaments with Ids 3 and 4 match only if they share an existing UniqueId.
        const bool sameCompetition = event->Tournament->UniqueId.has_value() && event->Tournament->UniqueId == tournament->UniqueId;
        if (sameTournament || sameCompetition)
            kept.append(event);
    }
    return kept;
}

void MatchesTabViewModel::FilterLastMatchesHome()
{
    FilterLastMatches(_homeTeamFilterSelector, _homeTeamLast, true, _homeTeamLastFiltered);
}

void MatchesTabViewModel::FilterLastMatchesAway()
{
    FilterLastMatches(_awayTeamFilterSelector, _awayTeamLast, false, _awayTeamLastFiltered);
}

void MatchesTabViewModel::FilterLastMatches(const FilterSelectorPtr& selector, const CollectionPtr& unfiltered, bool home, CollectionPtr& filtered)
{
    // Leaves the filtered list untouched when there is no selector or no match.
    if (!selector || !_event)
        return;
    EventList events;
    // Starts from the unfiltered rows each time, so unchecking a filter brings matches back. The
    // cast also drops the placeholder row that UpdateMatches may have added to this list, since it
    // is not an event row.
    if (unfiltered) {
        for (const auto& item : unfiltered->ItemList()) {
            if (auto row = std::dynamic_pointer_cast<Items::EventViewModel>(item))
                events.append(row->Model());
        }
    }
    const bool byType = selector->IsTypeFilterChecked();
    const bool byTournament = selector->IsThisTournamentFilterChecked();
    // The filters are applied one after the other, so with both checked an event must pass both.
    if (byType)
        events = home ? ApplyHomeFilter(events) : ApplyAwayFilter(events);
    if (byTournament)
        events = ApplyThisTournamentFilter(events);
    // The limit is 5 with a filter and 10 without. Of 12 matches, 10 remain unfiltered; if 6 of
    // them pass the home filter, 5 remain; if 3 pass both filters, all 3 remain, as mid accepts a
    // length beyond the end.
    events = events.mid(0, byType || byTournament ? 5 : 10);

    filtered = BuildRowsFromEvents(events, home ? _event->HomeTeam : _event->AwayTeam);
    // Must come before the selector is inserted: the selector would make the count 1 and the
    // placeholder would not be added. At index 0 the selector stays available even when no match
    // passes, so the user can undo the filter.
    AddEmptyStateIfEmpty(filtered);
    filtered->Insert(0, selector);
}

void MatchesTabViewModel::RefillOpenHeader(const HeaderPtr& header, const CollectionPtr& rows)
{
    // A closed header needs no refill, because opening it runs UpdateMatches, which applies the
    // selector's current state again.
    if (!header || !header->IsExpanded() || !header->GroupItems() || !rows)
        return;
    // The group is emptied first, so the update starts from no rows instead of from those of the
    // previous filter.
    header->GroupItems()->Clear();
    auto merge = header->GroupItems()->Update(rows->ItemList());
    Async::Detach(std::move(merge));
}

// Works on the rows already fetched, so checking a box sends no request.
void MatchesTabViewModel::HomeTeamFilterChanged()
{
    FilterLastMatchesHome();
    RefillOpenHeader(_lastMatchesHomeHeader, _homeTeamLastFiltered);
}

void MatchesTabViewModel::AwayTeamFilterChanged()
{
    FilterLastMatchesAway();
    RefillOpenHeader(_lastMatchesAwayHeader, _awayTeamLastFiltered);
}

void MatchesTabViewModel::RegisterLastMatchesFilterEvents()
{
    // Drops earlier connections first; otherwise a second activation without a deactivation in
    // between would run the handler twice for one click.
    UnregisterLastMatchesFilterEvents();
    if (_homeTeamFilterSelector) {
        auto* selector = _homeTeamFilterSelector.get();
        // All four signals can share one handler, because the filter reads the selector's state
        // itself and does not need to know which box changed.
        for (auto signal : { &Items::Matches::LastMatchesFilterSelectorViewModel::TypeFilterChecked, &Items::Matches::LastMatchesFilterSelectorViewModel::TypeFilterUnchecked, &Items::Matches::LastMatchesFilterSelectorViewModel::ThisTournamentFilterChecked,
                 &Items::Matches::LastMatchesFilterSelectorViewModel::ThisTournamentFilterUnchecked })
            _filterConnections.push_back(connect(selector, signal, this, &MatchesTabViewModel::HomeTeamFilterChanged));
    }
    if (_awayTeamFilterSelector) {
        auto* selector = _awayTeamFilterSelector.get();
        for (auto signal : { &Items::Matches::LastMatchesFilterSelectorViewModel::TypeFilterChecked, &Items::Matches::LastMatchesFilterSelectorViewModel::TypeFilterUnchecked, &Items::Matches::LastMatchesFilterSelectorViewModel::ThisTournamentFilterChecked,
                 &Items::Matches::LastMatchesFilterSelectorViewModel::ThisTournamentFilterUnchecked })
            _filterConnections.push_back(connect(selector, signal, this, &MatchesTabViewModel::AwayTeamFilterChanged));
    }
}

void MatchesTabViewModel::UnregisterLastMatchesFilterEvents()
{
    for (const auto& connection : _filterConnections)
        QObject::disconnect(connection);
    // Emptied so that a later call, such as the destructor's after OnDeactivate, finds nothing
    // left to disconnect.
    _filterConnections.clear();
}

// The last matches come in their filtered form, which includes the selector row for sports that
// have a filter. The team lists are null until UpdateMatches has had its replies once, so callers
// test the result.
MatchesTabViewModel::CollectionPtr MatchesTabViewModel::GetItemsForType(Items::Matches::MatchesHeaderType type) const
{
    switch (type) {
    case Items::Matches::MatchesHeaderType::Head2HeadMatches:
        return _head2Head;
    case Items::Matches::MatchesHeaderType::LastMatchesHome:
        return _homeTeamLastFiltered;
    case Items::Matches::MatchesHeaderType::LastMatchesAway:
        return _awayTeamLastFiltered;
    case Items::Matches::MatchesHeaderType::NextMatchesHome:
        return _homeTeamNext;
    case Items::Matches::MatchesHeaderType::NextMatchesAway:
        return _awayTeamNext;
    }
    return nullptr;
}

void MatchesTabViewModel::OnItemSelected(QObject* item)
{
    // A header opens or closes its group and does not reach the base class; any other item, such
    // as a match row, does.
    if (qobject_cast<Items::Matches::MatchesHeaderViewModel*>(item)) {
        auto selection = OnItemSelectedAsync(item);
        Async::Detach(std::move(selection));
        return;
    }
    ItemsTabViewModel::OnItemSelected(item);
}

QCoro::Task<> MatchesTabViewModel::OnItemSelectedAsync(QObject* item)
{
    QPointer<MatchesTabViewModel> self(this);
    // The header is guarded separately from the tab, since either can be destroyed while the
    // replies are awaited.
    QPointer<Items::Matches::MatchesHeaderViewModel> header(qobject_cast<Items::Matches::MatchesHeaderViewModel*>(item));
    if (!header)
        co_return;
    // Closing drops the rows, so the next opening fills an empty group with fresh data and adds
    // nothing twice.
    if (header->IsExpanded()) {
        if (header->GroupItems())
            header->GroupItems()->Clear();
        header->SetIsExpanded(false);
        co_return;
    }
    header->SetIsLoading(true);
    // Fetches the lists for all the groups, although only this one is being opened; the others
    // keep the rows they show.
    auto matches = UpdateMatches();
    co_await matches;
    if (!self || !header)
        co_return;
    if (!_answered) {
        // No answer: the group stays closed and the tab says that the service cannot be reached.
        header->SetIsLoading(false);
        EndLoad(LoadResult::Failed);
        co_return;
    }
    auto rows = GetItemsForType(header->MatchesHeaderType());
    if (rows && header->GroupItems()) {
        for (const auto& row : rows->ItemList())
            header->GroupItems()->Add(row);
    }
    // Set after the rows are in, so the group opens already filled. The signal comes last, so its
    // receivers see a header that is expanded and no longer loading.
    header->SetIsExpanded(true);
    header->SetIsLoading(false);
    emit groupOpened(header.data());
}

} // namespace Qorvalynx::ViewModels::Tabs
