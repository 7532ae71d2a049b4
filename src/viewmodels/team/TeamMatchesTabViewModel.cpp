/*
 * Shows a team's past and coming matches as one list. The team message only stores the record;
 * activating the tab starts the first load, and a refresh repeats it. LoadMatches makes one
 * request, turns both halves of the answer into rows and joins them. The first result creates the
 * collection and picks the nearest row, while later results update that collection.
 */
#include "viewmodels/team/TeamMatchesTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/EventList.h"
#include "api/model/TeamLastNext.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/common/TabLoading.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "localization/Strings.h"
#include "viewmodels/common/FavoritesForwarding.h"
#include "viewmodels/common/ViewModelHelper.h"
#include "viewmodels/competition/LeagueMatchesTabViewModel.h"

#include <algorithm>

using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::ViewModels::Contexts::ApplicationContext;

namespace Qorvalynx::ViewModels::Tabs {

TeamMatchesTabViewModel::TeamMatchesTabViewModel()
    : _dataService(IoC::Resolve<API::IDataService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
{
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

TeamMatchesTabViewModel::~TeamMatchesTabViewModel()
{
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString TeamMatchesTabViewModel::Header() const
{
    return Localization::Strings::TeamDetailsPageViewMatches();
}

void TeamMatchesTabViewModel::Handle(const std::shared_ptr<API::Model::Team>& team)
{
    // The first non-null team stays. A null message leaves the field empty, so a later team is
    // still accepted.
    if (!_team)
        _team = team;
}

void TeamMatchesTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    // Before the first load there is no collection, and an empty one has no rows to notify.
    if (const auto items = Items(); items && items->Count() > 0)
        Items::ForwardFavoritesChanged(items->ItemList(), message);
}

void TeamMatchesTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // A loaded tab keeps its rows when it is shown again.
    if (IsLoaded())
        return;
    Async::Detach(RunFirstLoad(QPointer<TeamMatchesTabViewModel>(this), &TeamMatchesTabViewModel::LoadMatches));
}

void TeamMatchesTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadMatches(); }));
}

void TeamMatchesTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QCoro::Task<> TeamMatchesTabViewModel::LoadMatches()
{
    // Tells after each wait whether the tab still exists; its members may be used only if it does.
    QPointer<TeamMatchesTabViewModel> self(this);
    BeginLoad();
    // The local copy keeps the record alive across the request. Without a team nothing is
    // requested and the empty check below decides the result.
    if (const auto team = _team) {
        auto request = _dataService->GetTeamLastNextAsync(QString::number(team->Id));
        const auto lastNext = co_await request;
        if (!self)
            co_return;
        if (!lastNext) {
            // A failed request keeps the rows already shown and does not change the empty state.
            EndLoad(LoadResult::Failed);
            co_return;
        }
        if (lastNext) {
            // Stays without a value when the answer has no past matches, which differs from an
            // empty list.
            std::optional<QList<std::shared_ptr<API::Model::Event>>> last;
            if (lastNext->Last) {
                last = lastNext->Last->ToFlatList();
                // Turns the flattened order round before the rows are made: A, B, C becomes C, B,
                // A.
                std::reverse(last->begin(), last->end());
            }
            const auto lastRows = Items::ViewModelHelper::CreateViewModelCollection(ApplicationContext::TeamMatches, last, true, team);
            const auto nextRows = Items::ViewModelHelper::CreateViewModelCollection(
                ApplicationContext::TeamMatches, lastNext->Next, std::nullopt, true, false, nullptr, std::nullopt,
                std::nullopt);
            // A missing collection counts as no rows, so either half may be absent. Past rows come
            // first, then the coming ones.
            ViewModelCollection::Items matches = lastRows ? lastRows->ItemList() : ViewModelCollection::Items();
            const ViewModelCollection::Items next = nextRows ? nextRows->ItemList() : ViewModelCollection::Items();
            matches.insert(matches.end(), next.begin(), next.end());
            if (!Items()) {
                SetItems(std::make_shared<ViewModelCollection>(std::move(matches)));
                // Searched only when the collection is created; a refresh leaves the nearest item
                // as it is.
                FindNearestItem();
            } else {
                auto update = Items()->Update(std::move(matches));
                // The update is awaited, so the count below sees its result, and the tab is
                // checked again because it may be gone by then.
                co_await update;
                if (!self)
                    co_return;
            }
        }
    }
    // Judged by the joined collection, so one row from either half is enough to avoid the empty
    // state.
    SetShowEmptyState(!Items() || Items()->Count() == 0);
    EndLoad(ShowEmptyState() ? LoadResult::Empty : LoadResult::Content);
}

void TeamMatchesTabViewModel::FindNearestItem()
{
    const auto items = Items();
    if (!items)
        return;
    // The search also receives the current nearest item, which it may need besides the rows.
    SetNearestItem(FindNearestEventRow(items->ItemList(), NearestItem(), false));
}

} // namespace Qorvalynx::ViewModels::Tabs
