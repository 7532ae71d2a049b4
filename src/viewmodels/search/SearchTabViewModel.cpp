/*
 * Runs a submitted search and shows its results as one flat list of headers, entries and "more"
 * rows. An InitiateSearchMessage stores the query and starts OnSearchByQuery, which runs
 * GetSearchResults for teams, tournaments and players together and joins their rows. Selecting a
 * "more" row leads through OnItemSelected to LoadMoreItems, which calls GetSearchResults again for
 * that kind alone and swaps the section in place. The coroutines share _currentQuery and the count
 * _unansweredSearches, and since the tab may be destroyed while they wait, they check a QPointer
 * before touching it again.
 */
#include "viewmodels/search/SearchTabViewModel.h"

#include "api/model/UniqueTournament.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/home/HomeListRules.h"
#include "viewmodels/search/SearchSuggestions.h"
#include "viewmodels/common/TabMessageForwarding.h"
#include "viewmodels/search/SearchCategoryHeaderViewModel.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"
#include "viewmodels/search/SearchSportHeaderViewModel.h"
#include "viewmodels/search/SearchType.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Other::HomeListRules;
using namespace Other::Search;
using API::Model::Player;
using API::Model::Sport;
using API::Model::Team;
using API::Model::Tournament;
using SportPtr = std::shared_ptr<Sport>;

SearchTabViewModel::SearchTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _sportService(IoC::Resolve<Services::ISportService>())
    , _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
{
    SetItems(std::make_shared<ViewModelCollection>());
    SetShowInitialState(true);
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

SearchTabViewModel::~SearchTabViewModel()
{
    // OnClose unsubscribes too; this covers a tab that is destroyed without having been closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void SearchTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void SearchTabViewModel::Handle(const InitiateSearchMessage& message)
{
    _currentQuery = message.Query;
    Async::Detach(RunTaskAsync([this]() { return OnSearchByQuery(); }));
}

void SearchTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    Other::TabMessageForwarding::ForwardOnWorker(Items(), message);
}

QCoro::Task<> SearchTabViewModel::OnSearchByQuery()
{
    // Becomes null if the tab is destroyed during the wait, so it is checked before members are
    // used again.
    QPointer<SearchTabViewModel> self(this);
    if (Items())
        Items()->Clear();
    SetShowInitialState(false);
    SetShowNoResultsState(false);
    ResetLoadState();
    BeginLoad();
    // Reset before the searches start, because a QCoro task begins running when it is called and
    // the searches add to this count themselves.
    _unansweredSearches = 0;
    const QString query = Other::SearchSuggestions::NormalizeQuery(_currentQuery);

    // The three kinds run at once; their rows are joined in the fixed order.
    auto teams = GetSearchResults(SearchType::Team, query, false);
    auto tournaments = GetSearchResults(SearchType::Tournament, query, false);
    auto players = GetSearchResults(SearchType::Player, query, false);
    // A task can be moved but not copied, which rules out filling the vector from a braced list.
    std::vector<QCoro::Task<Rows>> searches;
    searches.push_back(std::move(teams));
    searches.push_back(std::move(tournaments));
    searches.push_back(std::move(players));
    auto all = Async::WhenAll(std::move(searches));
    const std::vector<Rows> results = co_await all;
    if (!self)
        co_return;
    Rows rows;
    for (const auto& part : results)
        rows.insert(rows.end(), part.begin(), part.end());
    SetItems(std::make_shared<ViewModelCollection>(rows));
    const bool empty = rows.empty();
    // A search that got no answer found nothing because it was not answered: that is no "no results".
    const bool failed = empty && _unansweredSearches > 0;
    // Some rows are enough for Content: with 5 teams found and no answer for players, the tab
    // shows the teams. With no rows and one unanswered search it ends as Failed; with three empty
    // replies, as Empty.
    EndLoad(failed ? LoadResult::Failed : empty ? LoadResult::Empty : LoadResult::Content);
    SetShowNoResultsState(empty && !failed);
    SetShowInitialState(false);
}

void SearchTabViewModel::OnRetry()
{
    if (_currentQuery.isEmpty())
        return;
    Async::Detach(RunTaskAsync([this]() { return OnSearchByQuery(); }));
}

QCoro::Task<SearchTabViewModel::Rows> SearchTabViewModel::GetSearchResults(SearchType searchType, QString query, bool more)
{
    Rows rows;
    // Returns without a request and without counting as unanswered, so an empty query ends in the
    // no-results state.
    if (query.isEmpty())
        co_return rows;
    QPointer<SearchTabViewModel> guard(this);
    auto header = _viewModelFactory->CreateViewModel<SearchCategoryHeaderViewModel>(SearchCategoryHeaderViewModel::CreateContext(searchType));
    const auto sports = _sportService->Sports();
    // Copies of the shared pointers let the code after a wait go on without the tab, which may be
    // gone by then.
    auto dataService = _dataService;
    auto factory = _viewModelFactory;
    int replyCount = 0;

    // Adds the entries grouped by sport, each group behind its own header. The lambda holds rows
    // and sports by reference, which stays valid across the waits because locals live in the
    // coroutine's frame.
    auto addGroups = [&]<typename T>(const QList<std::shared_ptr<T>>& entries, std::function<SportPtr(const std::shared_ptr<T>&)> sportOf,
                                     std::function<std::shared_ptr<ViewModel>(const std::shared_ptr<T>&, const SportPtr&)> build) {
        const auto groups = HomeListRules::GroupBySport<std::shared_ptr<T>>(entries, sports, sportOf);
        for (int index = 0; index < groups.size(); ++index) {
            const auto& group = groups[index];
            // The first sport follows the kind's header directly and hides its divider: three
            // sports give Collapsed, Visible, Visible.
            rows.push_back(factory->CreateViewModel<SearchSportHeaderViewModel>(SearchSportHeaderViewModel::CreateContext(
                group.Sport, index == 0 ? Visibility::Collapsed : Visibility::Visible)));
            for (const auto& entry : group.Entries)
                rows.push_back(build(entry, group.Sport));
        }
    };

    switch (searchType) {
    case SearchType::Team: {
        auto request = dataService->GetSearchTeamsAsync(query, more);
        const auto reply = co_await request;
        // A missing reply is counted, unlike an empty list, which is an answer with no entries.
        // The count belongs to the tab, hence the guard.
        if (!reply) {
            if (guard)
                ++guard->_unansweredSearches;
            co_return rows;
        }
        replyCount = static_cast<int>(reply->size());
        if (replyCount > 0)
            rows.push_back(header);
        // T is given explicitly because a std::function parameter cannot be deduced from a lambda.
        addGroups.operator()<Team>(*reply, [](const std::shared_ptr<Team>& team) { return team ? team->Sport : nullptr; },
            [&](const std::shared_ptr<Team>& team, const SportPtr&) -> std::shared_ptr<ViewModel> {
                return factory->CreateViewModel<Items::TeamViewModel>(std::make_shared<ModelWrapperContext<Team>>(team));
            });
        break;
    }
    case SearchType::Tournament: {
        auto request = dataService->GetSearchUniqueTournamentsAsync(query, more);
        const auto reply = co_await request;
        if (!reply) {
            if (guard)
                ++guard->_unansweredSearches;
            co_return rows;
        }
        QList<std::shared_ptr<Tournament>> tournaments;
        for (const auto& unique : *reply) {
            // The rows are built on Tournament, so the found entries are converted first and null
            // ones dropped.
            if (unique)
                tournaments << unique->ToTournament();
        }
        replyCount = static_cast<int>(reply->size());
        if (replyCount > 0)
            rows.push_back(header);
        addGroups.operator()<Tournament>(tournaments,
            [](const std::shared_ptr<Tournament>& t) { return t ? t->Sport() : nullptr; },
            [&](const std::shared_ptr<Tournament>& t, const SportPtr& sport) -> std::shared_ptr<ViewModel> {
                auto context = std::make_shared<ModelWrapperContext<Tournament>>(t);
                context->WithPropertyOfType<SportPtr>(sport);
                return factory->CreateViewModel<Items::TournamentViewModel>(context);
            });
        break;
    }
    case SearchType::Player: {
        auto request = dataService->GetSearchPlayersAsync(query, more);
        const auto reply = co_await request;
        if (!reply) {
            if (guard)
                ++guard->_unansweredSearches;
            co_return rows;
        }
        replyCount = static_cast<int>(reply->size());
        if (replyCount > 0)
            rows.push_back(header);
        addGroups.operator()<Player>(*reply,
            [](const std::shared_ptr<Player>& p) { return p && p->Team ? p->Team->Sport : nullptr; },
            [&](const std::shared_ptr<Player>& p, const SportPtr& sport) -> std::shared_ptr<ViewModel> {
                auto context = std::make_shared<ModelWrapperContext<Player>>(p);
                context->WithPropertyOfType<SportPtr>(sport);
                return factory->CreateViewModel<Items::PlayerViewModel>(context);
            });
        break;
    }
    }
    // A longer list does not end in another "more" row. The header goes along so that
    // LoadMoreItems can find where the section begins.
    if (replyCount >= MoreThreshold && !more)
        rows.push_back(factory->CreateViewModel<SearchLoadMoreViewModel>(SearchLoadMoreViewModel::CreateContext(header, searchType)));
    co_return rows;
}

void SearchTabViewModel::OnItemSelected(QObject* item)
{
    if (auto* more = dynamic_cast<SearchLoadMoreViewModel*>(item); more && Items()) {
        const int index = Items()->IndexOf(more);
        if (index >= 0) {
            // The list's own shared pointer replaces the raw one from the view, so the row
            // outlives the waits in LoadMoreItems even if the list drops it.
            auto shared = std::dynamic_pointer_cast<SearchLoadMoreViewModel>(Items()->At(index));
            Async::Detach(LoadMoreItems(shared));
        }
    }
    ItemsTabViewModel::OnItemSelected(item);
}

QCoro::Task<> SearchTabViewModel::LoadMoreItems(std::shared_ptr<SearchLoadMoreViewModel> item)
{
    QPointer<SearchTabViewModel> self(this);
    if (!item)
        co_return;
    // The longer list asks with the query as it was submitted.
    const QString query = _currentQuery;
    _unansweredSearches = 0;
    auto results = GetSearchResults(item->SearchType(), query, true);
    Rows rows = co_await results;
    // A new query makes these rows outdated. Submitting the same text again passes this test, but
    // the new search empties the list, so the old row is no longer found and the index checks
    // below stop the merge.
    if (!self || _currentQuery != query || !Items())
        co_return;
    if (_unansweredSearches > 0) {
        // The shorter list stays, marked as not current.
        EndLoad(LoadResult::Failed);
        co_return;
    }
    const auto header = item->Header();
    const int start = header ? Items()->IndexOf(header.get()) : -1;
    const int end = Items()->IndexOf(item.get());
    // The section must still be whole, with the header before its "more" row. With the header at 4
    // and the row at 12, the range passed on is 4 to 12; it starts at the header because the new
    // rows bring their own.
    if (start < 0 || end < 0 || end <= start || start >= Items()->Count() - 1)
        co_return;
    // The header is brought into sight (when a view shows the list) before its section changes.
    if (isSignalConnected(QMetaMethod::fromSignal(&SearchTabViewModel::scrollToItem))) {
        auto sleeper = IoC::Resolve<Infrastructure::ISleeper>();
        auto first = sleeper->SleepAsync(std::chrono::milliseconds(1));
        co_await first;
        if (!self || !Items())
            co_return;
        emit scrollToItem(header.get());
        auto second = sleeper->SleepAsync(std::chrono::milliseconds(100));
        co_await second;
        if (!self || !Items())
            co_return;
    }
    // A local copy keeps this collection alive during the merge if a new search replaces it.
    auto items = Items();
    auto merge = items->UpdateRange(std::move(rows), start, end);
    co_await merge;
}

} // namespace Qorvalynx::ViewModels::Tabs
