/*
 * Loads the details tab with three coroutines that run side by side and reveal their results in a
 * fixed order. The team message supplies the first header item, whose record gives the id for the
 * requests. LoadTeamDetails starts the other two loads, and two completion sources link them:
 * performance releases the featured match, and the featured match releases the profile. A path
 * that ends without a result must still complete its source, or the coroutines behind it would
 * keep waiting. After each wait the code checks that the tab still exists.
 */
#include "viewmodels/team/TeamDetailsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Event.h"
#include "api/model/EventList.h"
#include "api/model/Status.h"
#include "api/model/TeamColors.h"
#include "api/model/TeamExtraInfo.h"
#include "api/model/TeamLastNext.h"
#include "api/model/TeamPerformanceList.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/common/TabLoading.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/common/FavoritesForwarding.h"

#include <algorithm>

using EventRecord = Qorvalynx::API::Model::Event;
using TeamRecord = Qorvalynx::API::Model::Team;
using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Tabs {

namespace {

// Sorts by ascending start time, so first() is the oldest event and last() the latest; events with
// equal times keep their order. The comparison dereferences both entries, so nulls must be removed
// beforehand with TeamDetailsEvents.
void TeamDetailsSortByStart(QList<std::shared_ptr<EventRecord>>& events)
{
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& left, const auto& right) { return left->StartTimestamp < right->StartTimestamp; });
}

// Copies the list without its null entries. The result can be empty, which callers must test
// before using first() or last().
QList<std::shared_ptr<EventRecord>> TeamDetailsEvents(const QList<std::shared_ptr<EventRecord>>& events)
{
    QList<std::shared_ptr<EventRecord>> result;
    for (const auto& event : events) {
        if (event)
            result.append(event);
    }
    return result;
}

} // namespace

TeamDetailsTabViewModel::TeamDetailsTabViewModel()
    : _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
{
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

TeamDetailsTabViewModel::~TeamDetailsTabViewModel()
{
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString TeamDetailsTabViewModel::Header() const
{
    return Localization::Strings::Details();
}

// Only the first non-null team is taken. It gives the header an item to show before the detailed
// record has been requested.
void TeamDetailsTabViewModel::Handle(const std::shared_ptr<TeamRecord>& team)
{
    if (_messageReceived || !team)
        return;
    _messageReceived = true;
    SetTeam(_viewModelFactory->CreateViewModel<Items::TeamViewModel, TeamRecord>(std::make_shared<ModelWrapperContext<TeamRecord>>(team)));
}

// Passes the change to the header item and does nothing while there is no team.
void TeamDetailsTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    if (const auto team = Team())
        Items::ForwardFavoritesChanged(std::static_pointer_cast<QObject>(team), message);
}

void TeamDetailsTabViewModel::OnActivate()
{
    BaseTabViewModel::OnActivate();
    // Returning to a loaded tab does not request the data again; a refresh does so through
    // OnRefresh.
    if (IsLoaded())
        return;
    Async::Detach(RunFirstLoad(QPointer<TeamDetailsTabViewModel>(this), &TeamDetailsTabViewModel::LoadTeamDetails));
}

void TeamDetailsTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadTeamDetails(); }));
}

void TeamDetailsTabViewModel::OnClose()
{
    BaseTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

// Coordinates the whole load. It needs the team from the message for its id and returns without
// starting a load when there is none.
QCoro::Task<> TeamDetailsTabViewModel::LoadTeamDetails()
{
    const auto teamItem = Team();
    const auto team = teamItem ? teamItem->Model() : nullptr;
    if (!team)
        co_return;
    // The tab can be destroyed while a request is pending. The guarded pointer then becomes null,
    // and it is tested after each wait before a member is touched.
    QPointer<TeamDetailsTabViewModel> self(this);
    BeginLoad();
    // Both loads start before the details request and are not awaited here, so the three requests
    // can overlap. Each reads the id from the team item by itself.
    Async::Detach(LoadTeamPerformance());
    Async::Detach(LoadFeaturedMatch());
    auto request = _dataService->GetTeamDetailsAsync(QString::number(team->Id));
    const auto detailed = co_await request;
    if (!self)
        co_return;
    if (!detailed) {
        // Ends the load without touching the header item or a profile from an earlier load.
        EndLoad(LoadResult::Failed);
        co_return;
    }
    auto item = _viewModelFactory->CreateViewModel<Items::TeamViewModel, TeamRecord>(std::make_shared<ModelWrapperContext<TeamRecord>>(detailed));
    if (detailed->TeamColors) {
        // The colours reach the page's header through the aggregator, since the tab has no
        // reference to the page. The pointer is tested again before the members are used.
        Infrastructure::PublishOnUIThread(*_eventAggregator, detailed->TeamColors);
        if (!self)
            co_return;
    }
    // An existing item is updated in place, so whoever holds it keeps the same object and sees the
    // detailed data.
    if (const auto current = Team())
        current->Update(item.get());
    else
        SetTeam(item);
    // Holds the profile back until the featured match is shown or known to be absent, which in
    // turn may have waited for the performance.
    auto waitForFeaturedMatch = _waitForFeaturedMatch.Task();
    co_await waitForFeaturedMatch;
    if (!self)
        co_return;
    if (detailed->ExtraInfo) {
        auto context = std::make_shared<ModelWrapperContext<API::Model::TeamExtraInfo>>(detailed->ExtraInfo);
        // Attaches the detailed team by its type; TeamExtraInfoViewModel::Initialize looks it up
        // by the same type to build its own team item.
        context->WithPropertyOfType<std::shared_ptr<TeamRecord>>(detailed);
        auto profile = _viewModelFactory->CreateViewModel<Items::TeamDetails::TeamExtraInfoViewModel, API::Model::TeamExtraInfo>(context);
        if (const auto current = TeamExtraInfo())
            current->Update(profile.get());
        else
            SetTeamExtraInfo(profile);
    } else {
        // Removes the profile of an earlier load when the new record has none.
        SetTeamExtraInfo(nullptr);
    }
    EndLoad(LoadResult::Content);
}

// Loads the performance first and releases the featured match, then adds the dates of the oldest
// and latest match from a second request.
QCoro::Task<> TeamDetailsTabViewModel::LoadTeamPerformance()
{
    const auto teamItem = Team();
    const auto team = teamItem ? teamItem->Model() : nullptr;
    if (!team)
        co_return;
    QPointer<TeamDetailsTabViewModel> self(this);
    auto performanceRequest = _dataService->GetTeamPerformanceAsync(QString::number(team->Id));
    const auto list = co_await performanceRequest;
    if (!self)
        co_return;
    if (!list) {
        // Without a performance list the featured match must still be released, and with it the
        // profile.
        _waitForPerformance.TrySetResult(true);
        co_return;
    }
    auto item = _viewModelFactory->CreateViewModel<Items::TeamDetails::TeamPerformanceViewModel, API::Model::TeamPerformanceList>(
        std::make_shared<ModelWrapperContext<API::Model::TeamPerformanceList>>(list));
    if (!TeamPerformance())
        SetTeamPerformance(item);
    // Released before the second request, so the featured match does not wait for the two dates.
    _waitForPerformance.TrySetResult(true);
    auto lastNextRequest = _dataService->GetTeamLastNextAsync(QString::number(team->Id));
    const auto lastNext = co_await lastNextRequest;
    // The dates are optional: a missing part of the answer leaves the performance item without new
    // ones.
    if (!self || !lastNext || !lastNext->Last || !lastNext->Last->Tournaments)
        co_return;
    auto events = TeamDetailsEvents(lastNext->Last->ToFlatList());
    if (events.isEmpty())
        co_return;
    TeamDetailsSortByStart(events);
    if (const auto performance = TeamPerformance()) {
        const QString format = QString::fromLatin1(MatchDateFormat);
        // The list is in ascending order here. Start times 300, 100 and 200 give 100 as the oldest
        // and 300 as the latest.
        performance->SetOldestMatchDate(Helpers::DateTimeUtilities::FromTimeStampToDateString(events.first()->StartTimestamp, format));
        performance->SetLatestMatchDate(Helpers::DateTimeUtilities::FromTimeStampToDateString(events.last()->StartTimestamp, format));
    }
}

// Chooses one match from the team's events, but shows it only after the performance load has
// released it. It completes its source last, so that the profile follows the match.
QCoro::Task<> TeamDetailsTabViewModel::LoadFeaturedMatch()
{
    const auto teamItem = Team();
    const auto team = teamItem ? teamItem->Model() : nullptr;
    if (!team) {
        _waitForFeaturedMatch.TrySetResult(true);
        co_return;
    }
    QPointer<TeamDetailsTabViewModel> self(this);
    auto request = _dataService->GetTeamEventsAsync(QString::number(team->Id));
    const auto list = co_await request;
    if (!self)
        co_return;
    // A failed request is treated like an empty list: no match is set, and the profile is released
    // at once.
    auto events = list ? TeamDetailsEvents(list->ToFlatList()) : QList<std::shared_ptr<EventRecord>>();
    if (events.isEmpty()) {
        _waitForFeaturedMatch.TrySetResult(true);
        co_return;
    }
    TeamDetailsSortByStart(events);
    std::shared_ptr<EventRecord> match;
    for (const auto& event : events) {
        // The first match in start order that is running or not yet started wins. With 100
        // finished, 200 in progress and 300 not started, the one at 200 is chosen.
        if (API::Model::ObjectEquals(event->Status, API::Model::Status::InProgress())
            || API::Model::ObjectEquals(event->Status, API::Model::Status::NotStarted())) {
            match = event;
            break;
        }
    }
    // With no running or coming match, the one with the latest start is used. The list is not
    // empty at this point.
    if (!match)
        match = events.last();
    auto item = _viewModelFactory->CreateViewModel<Items::TeamDetails::FeaturedMatchViewModel, EventRecord>(
        std::make_shared<ModelWrapperContext<EventRecord>>(match));
    // The item is already built, so only showing it depends on the performance load.
    auto waitForPerformance = _waitForPerformance.Task();
    co_await waitForPerformance;
    if (!self)
        co_return;
    if (const auto current = FeaturedMatch())
        current->Update(item.get());
    else
        SetFeaturedMatch(item);
    _waitForFeaturedMatch.TrySetResult(true);
}

} // namespace Qorvalynx::ViewModels::Tabs
