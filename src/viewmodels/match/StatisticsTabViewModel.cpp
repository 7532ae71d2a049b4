/*
 * Loads a match's statistics and shows them as one flat list of rows, with a spacer between
 * groups. The event arrives as a message through Handle; activation or a refresh then starts
 * LoadStatisticsAsync, which fetches the periods, sets up the period selector when there are at
 * least two, and turns the selected groups into rows. Choosing another period rebuilds the rows
 * from data already loaded, without a request. The first load creates the row collection and later
 * ones merge into it.
 */
#include "viewmodels/match/StatisticsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/EventStatisticsGroup.h"
#include "api/model/EventStatisticsItem.h"
#include "api/model/EventStatisticsPeriod.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "localization/Strings.h"
#include "viewmodels/match/statistics/EventStatisticsItemViewModel.h"
#include "viewmodels/match/EventTabSharing.h"
#include "viewmodels/common/EmptyItemViewModel.h"
#include "viewmodels/match/EventDetailsSimpleHeaderViewModel.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

using Contexts::ApplicationContext;
using Infrastructure::IEventAggregator;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Items::EventStatisticsItemViewModel;
using Items::EventStatisticsViewModel;

StatisticsTabViewModel::StatisticsTabViewModel(QObject* parent) : ItemsTabViewModel(parent)
{
    _eventAggregator = IoC::Resolve<IEventAggregator>();
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    _dataService = IoC::Resolve<API::IDataService>();
    // The cast picks the handler base of this object; Unsubscribe has to be given the same pointer
    // to find the subscription.
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

StatisticsTabViewModel::~StatisticsTabViewModel()
{
    // Covers a tab that is destroyed without OnClose. After a close this is a second call for the
    // same handler.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString StatisticsTabViewModel::Header() const
{
    return Localization::Strings::DetailsPageViewStatistics();
}

// The tab gets its event nowhere else, so loading and sharing do nothing useful until a message
// has been taken here.
void StatisticsTabViewModel::Handle(const EventPtr& message)
{
    if (auto header = Items::EventDetailsSimpleHeaderViewModel::TakeEvent(*_viewModelFactory, message,
            ApplicationContext::Statistics, _event, _eventHeader))
        SetProperty(_eventHeader, header, &StatisticsTabViewModel::EventHeaderChanged);
}

void StatisticsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // Returning to a loaded tab sends no new request; OnRefresh skips this test and always loads.
    if (!IsLoaded()) {
        auto activation = ActivateAsync();
        Async::Detach(std::move(activation));
    }
}

QCoro::Task<> StatisticsTabViewModel::ActivateAsync()
{
    QPointer<StatisticsTabViewModel> self(this);
    auto load = RunTaskAsync([this]() { return LoadStatisticsAsync(); });
    co_await load;
    // The tab can be destroyed while the load is awaited, so the flag is set only if it still
    // exists.
    if (self)
        self->SetIsLoaded(true);
}

void StatisticsTabViewModel::OnRefresh()
{
    auto load = RunTaskAsync([this]() { return LoadStatisticsAsync(); });
    Async::Detach(std::move(load));
}

QCoro::Task<> StatisticsTabViewModel::LoadStatisticsAsync()
{
    // Leaves before BeginLoad, so that no load is begun that EndLoadFor would not end.
    if (!_event)
        co_return;
    QPointer<StatisticsTabViewModel> self(this);
    const QString id = QString::number(_event->Id);
    BeginLoad();
    auto request = _dataService->GetEventStatisticsAsync(id);
    auto statistics = co_await request;
    if (!self)
        co_return;
    // Periods must be present and not empty for the result to count as content; the calls to
    // size() and first() below rely on it.
    if (EndLoadFor(statistics, statistics && statistics->Periods && !statistics->Periods->isEmpty()) != LoadResult::Content)
        co_return;

    std::optional<Items::EventStatisticsGroupList> groups;
    // A single period leaves nothing to choose, so its groups are used directly. A null period
    // leaves groups without a value, and BuildRows then returns no rows.
    if (statistics->Periods->size() < 2) {
        if (const auto& first = statistics->Periods->first())
            groups = first->Groups;
    } else {
        auto selector = _viewModelFactory->CreateViewModel<EventStatisticsViewModel>(
            std::make_shared<ModelWrapperContext<API::Model::EventStatistics>>(statistics));
        // The first selector stays for good. Later loads build a new one only to feed its values
        // into the one on screen, so bindings to that object hold.
        if (!_periodSelector)
            SetProperty(_periodSelector, selector, &StatisticsTabViewModel::PeriodSelectorChanged);
        else
            _periodSelector->Update(selector.get());
        // Subscribed exactly once, to the selector on screen.
        QObject::disconnect(_selectedGroupsConnection);
        _selectedGroupsConnection = connect(_periodSelector.get(), &EventStatisticsViewModel::SelectedGroupsChanged, this,
            &StatisticsTabViewModel::PeriodSelectorOnSelectedGroupsChanged);
        // Read from the selector on screen, not from the new one, so that the rows match the
        // period shown as chosen.
        groups = _periodSelector->SelectedGroups();
    }
    auto rows = BuildRows(groups);
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
    } else {
        auto merge = Items()->Update(std::move(rows));
        co_await merge;
    }
}

ViewModelCollection::Items StatisticsTabViewModel::BuildRows(const std::optional<Items::EventStatisticsGroupList>& groups) const
{
    ViewModelCollection::Items rows;
    if (!groups)
        return rows;
    bool first = true;
    for (const auto& group : *groups) {
        // The spacer goes before each group except the first, so none trails at the end: groups of
        // 2 and 3 items give 2 + 1 + 3 = 6 rows.
        if (!first)
            rows.push_back(_viewModelFactory->CreateViewModel<Items::EmptyItemViewModel>());
        first = false;
        if (!group || !group->StatisticsItems)
            continue;
        for (const auto& item : *group->StatisticsItems) {
            if (item) {
                rows.push_back(_viewModelFactory->CreateViewModel<EventStatisticsItemViewModel>(
                    std::make_shared<ModelWrapperContext<API::Model::EventStatisticsItem>>(item)));
            }
        }
    }
    return rows;
}

void StatisticsTabViewModel::PeriodSelectorOnSelectedGroupsChanged()
{
    // Without selected groups the present rows stay.
    if (!_periodSelector || !_periodSelector->SelectedGroups())
        return;
    auto rows = BuildRows(_periodSelector->SelectedGroups());
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
    } else {
        auto merge = Items()->Update(std::move(rows));
        // A slot cannot wait for the merge, so it is detached here, whereas LoadStatisticsAsync
        // awaits it.
        Async::Detach(std::move(merge));
    }
}

void StatisticsTabViewModel::OnShare()
{
    EventTabSharing::ShareEventStatus(*_dataService, _event);
}

void StatisticsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    // Stops messages at once, since shared owners may keep the closed tab alive for some time
    // before the destructor runs.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

} // namespace Qorvalynx::ViewModels::Tabs
