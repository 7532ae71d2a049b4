/*
 * Collects the competition and the season from messages, loads that season's matches when the tab
 * is first activated, and turns the reply into a list of rows. The season message may come after
 * the load has started, so LoadMatches waits on a completion source that the season handler
 * completes. Rows are built on a worker thread by a static method and then put into the list; the
 * first time, the row to scroll to is chosen as well. After each wait the load checks that the tab
 * still exists before it touches a member.
 */
#include "viewmodels/competition/LeagueMatchesTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Event.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/common/TabLoading.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "localization/Strings.h"
#include "viewmodels/common/FavoritesForwarding.h"
#include "viewmodels/common/RoundInfoViewModel.h"
#include "viewmodels/common/ViewModelHelper.h"

using TournamentRecord = Qorvalynx::API::Model::Tournament;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::ViewModels::Contexts::ApplicationContext;

namespace Qorvalynx::ViewModels::Tabs {

std::shared_ptr<Items::EventViewModel> FindNearestEventRow(const ViewModelCollection::Items& items,
                                                           std::shared_ptr<Items::EventViewModel> current,
                                                           bool lastRowWhenNoneToCome)
{
    // Here -1 means that no match to come has been found yet. Headers and matches in another state
    // are passed over, and of two matches with the same start the one higher in the list wins,
    // because the comparison is strict.
    int first = -1;
    qint64 firstStart = 0;
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        auto* row = dynamic_cast<Items::EventViewModel*>(items[static_cast<size_t>(index)].get());
        const auto event = row ? row->Model() : nullptr;
        if (!event || !API::Model::ObjectEquals(event->Status, API::Model::Status::NotStarted()))
            continue;
        if (first < 0 || event->StartTimestamp < firstStart) {
            first = index;
            firstStart = event->StartTimestamp;
        }
    }
    if (first < 0) {
        // With the flag set, a list whose last item is not a match row gives null here, not
        // `current`.
        if (!lastRowWhenNoneToCome || items.empty())
            return current;
        return std::dynamic_pointer_cast<Items::EventViewModel>(items.back());
    }
    // With the earliest match to come at index 10 the search starts at 7; if a round header stands
    // there, it goes on to 6, 5 and so on. With that match at index 2 the start is clamped to 0,
    // and a header at 0 leaves `current` in place.
    for (int index = std::max(0, first - 3); index >= 0; --index) {
        if (auto row = std::dynamic_pointer_cast<Items::EventViewModel>(items[static_cast<size_t>(index)]))
            return row;
    }
    return current;
}

LeagueMatchesTabViewModel::LeagueMatchesTabViewModel()
    : _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _dataService(IoC::Resolve<API::IDataService>())
{
    SetFollowViewVisibility(Visibility::Collapsed);
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

LeagueMatchesTabViewModel::~LeagueMatchesTabViewModel()
{
    // OnClose unsubscribes too; this call covers a tab that is destroyed without having been
    // closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString LeagueMatchesTabViewModel::Header() const
{
    return Localization::Strings::LeagueDetailsGames();
}

bool LeagueMatchesTabViewModel::IgnoresMessages() const
{
    // A tab whose parent screen is inactive drops competition and season messages, so it keeps the
    // data it was opened with. Without a parent screen the messages are taken.
    auto* parent = qobject_cast<BaseScreen*>(Parent());
    return parent && !parent->IsActive();
}

void LeagueMatchesTabViewModel::Handle(const std::shared_ptr<TournamentRecord>& tournament)
{
    if (!tournament || IgnoresMessages())
        return;
    _tournament = tournament;
    SetTournament(_viewModelFactory->CreateViewModel<Items::TournamentViewModel, TournamentRecord>(
        std::make_shared<Contexts::BaseTournamentViewModelContext<TournamentRecord>>(tournament, tournament->Sport())));
}

void LeagueMatchesTabViewModel::Handle(const std::shared_ptr<API::Model::Season>& season)
{
    if (!season || IgnoresMessages())
        return;
    // The field must be set before the wait is completed: the load that resumes reads _season and
    // uses its Id without a null check.
    _season = season;
    _waitForSeasonCompletionSource.TrySetResult(season);
}

void LeagueMatchesTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    // There is no check for an inactive page here, so the follow state in the header and rows is
    // also passed on while another page is in front.
    if (const auto tournament = Tournament())
        Items::ForwardFavoritesChanged(std::static_pointer_cast<QObject>(tournament), message);
    if (const auto items = Items(); items && items->Count() > 0)
        Items::ForwardFavoritesChanged(items->ItemList(), message);
}

void LeagueMatchesTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    Async::Detach(RunFirstLoad(QPointer<LeagueMatchesTabViewModel>(this), &LeagueMatchesTabViewModel::LoadMatches));
}

void LeagueMatchesTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadMatches(); }));
}

void LeagueMatchesTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

ViewModelCollection::Items LeagueMatchesTabViewModel::BuildLeagueMatchRows(const std::shared_ptr<API::Model::EventList>& events)
{
    const auto collection = Items::ViewModelHelper::CreateViewModelCollection(
        ApplicationContext::LeagueMatches, events, std::nullopt, true, true, nullptr, std::nullopt, std::nullopt);
    ViewModelCollection::Items rows = collection ? collection->ItemList() : ViewModelCollection::Items();
    if (rows.size() >= 2) {
        // Only a list with a single competition is reordered. For [round, competition, match,
        // match] the result is [competition, round, match, match]; with two or more competition
        // headers the order stays as it was built.
        int tournamentHeaders = 0;
        for (const auto& row : rows) {
            if (dynamic_cast<Items::TournamentViewModel*>(row.get()))
                ++tournamentHeaders;
        }
        if (tournamentHeaders == 1 && dynamic_cast<Items::RoundInfoViewModel*>(rows[0].get())
            && dynamic_cast<Items::TournamentViewModel*>(rows[1].get()))
            std::swap(rows[0], rows[1]);
    }
    return rows;
}

QCoro::Task<> LeagueMatchesTabViewModel::LoadMatches()
{
    // The tab can be destroyed while a request is pending. The QPointer then turns null, and the
    // coroutine has to return without using any member.
    QPointer<LeagueMatchesTabViewModel> self(this);
    BeginLoad();
    if (const auto tournament = _tournament) {
        std::shared_ptr<API::Model::EventList> events;
        // A tennis tournament without a unique id is loaded by its own id alone. This branch must
        // not wait for a season, since the wait ends only when a season message is accepted.
        if (API::Model::ObjectEquals(tournament->Sport(), API::Model::Sport::Tennis()) && !tournament->UniqueId) {
            auto request = _dataService->GetTournamentEventsAsync(QString::number(tournament->Id));
            events = co_await request;
        } else {
            // The page publishes the season after the competition: the first load waits for it.
            auto wait = _waitForSeasonCompletionSource.Task();
            co_await wait;
            if (!self)
                co_return;
            // The season is read from the field after the wait, so when several seasons have been
            // published the latest one is requested. On a refresh the wait is already completed.
            const auto season = _season;
            if (tournament->UniqueId) {
                auto request = _dataService->GetUniqueTournamentSeasonEventsAsync(QString::number(*tournament->UniqueId),
                                                                                  QString::number(season->Id));
                events = co_await request;
            } else {
                auto request = _dataService->GetTournamentSeasonEventsAsync(QString::number(tournament->Id),
                                                                            QString::number(season->Id));
                events = co_await request;
            }
        }
        if (!self)
            co_return;
        if (!events) {
            // No answer: the rows shown stay (marked as not current), no empty state.
            EndLoad(LoadResult::Failed);
            co_return;
        }
        // The lambda holds the reply and calls a static method, so the worker thread does not
        // depend on the tab, which may be gone before the rows are ready.
        auto build = Async::RunOnThreadPool([events] { return BuildLeagueMatchRows(events); });
        auto rows = co_await build;
        if (!self)
            co_return;
        // The scroll target is chosen only when the list is created. A later load updates the same
        // collection and leaves NearestItem alone, so a refresh does not pick a new place to
        // scroll to.
        if (!Items()) {
            SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
            FindNearestItem();
        } else {
            auto update = Items()->Update(std::move(rows));
            co_await update;
            if (!self)
                co_return;
        }
    }
    // Without a competition the whole block above is skipped, and the result then depends on the
    // rows already in the list.
    SetShowEmptyState(!Items() || Items()->Count() == 0);
    EndLoad(ShowEmptyState() ? LoadResult::Empty : LoadResult::Content);
}

void LeagueMatchesTabViewModel::FindNearestItem()
{
    const auto items = Items();
    if (!items)
        return;
    SetNearestItem(FindNearestEventRow(items->ItemList(), NearestItem(), true));
}

} // namespace Qorvalynx::ViewModels::Tabs
