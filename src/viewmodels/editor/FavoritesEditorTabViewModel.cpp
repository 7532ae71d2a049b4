/*
 * Loads the rows of an editor tab and keeps them current. Activation starts LoadItems, which picks
 * a loader by EditorType. That loader requests the suggestions for the current mobile country
 * code, reads the followed entries from the favourites helper, and drops suggestions that are
 * already followed. BuildSections turns both lists into header and item rows, and
 * UpdateItemsCollection creates or merges the tab's collection. Favourites messages take a
 * separate path: they are forwarded to the existing rows without a reload.
 */
#include "viewmodels/editor/FavoritesEditorTabViewModel.h"

#include "api/model/UniqueTournament.h"
#include "data/helpers/RegionHelper.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "localization/Strings.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/editor/SuggestedTeamViewModel.h"
#include "viewmodels/editor/SuggestedTournamentViewModel.h"
#include "viewmodels/editor/SuggestedPlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/home/HomeListRules.h"
#include "viewmodels/common/TabMessageForwarding.h"
#include "viewmodels/editor/FavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/SuggestedFavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/FavoritesEditorCategoryHeaderViewModel.h"

#include <QCollator>
#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Other::HomeListRules;
using namespace Other::FavoritesEditor;
using API::Model::Player;
using API::Model::Sport;
using API::Model::Team;
using API::Model::Tournament;
using SportPtr = std::shared_ptr<Sport>;

FavoritesEditorTabViewModel::FavoritesEditorTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _sportService(IoC::Resolve<Services::ISportService>())
    , _favoritesHelper(IoC::Resolve<Helpers::FavoritesHelper>())
{
    // The cast selects the handler base of this object, whose address can differ from that of the
    // tab under multiple inheritance. Both Unsubscribe calls use the same cast so that they pass
    // the same pointer.
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

FavoritesEditorTabViewModel::~FavoritesEditorTabViewModel()
{
    // Covers a tab that is destroyed without OnClose having run; after OnClose this is a repeated
    // call.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString TeamsEditorTabViewModel::Header() const { return Localization::Strings::SearchPageViewTeams(); }
QString LeaguesEditorTabViewModel::Header() const { return Localization::Strings::MainPageViewLeagues(); }
QString PlayersEditorTabViewModel::Header() const { return Localization::Strings::SearchPageViewPlayers(); }

void FavoritesEditorTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // The load is detached because this override is not a coroutine and cannot await it. A new
    // load starts on each activation, so coming back to the tab picks up follow changes made
    // elsewhere.
    Async::Detach(RunTaskAsync([this]() { return LoadItems(); }));
}

void FavoritesEditorTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

// Passes the change to the current rows and starts no load, so the division into followed and
// suggested entries is worked out again only by the next LoadItems.
void FavoritesEditorTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    Other::TabMessageForwarding::ForwardOnWorker(Items(), message);
}

// Dispatches on the virtual EditorType, which the concrete tab supplies. Each branch keeps its
// task in a named local, so the task object outlives the await.
QCoro::Task<> FavoritesEditorTabViewModel::LoadItems()
{
    switch (EditorType()) {
    case FavoritesEditorType::Teams: {
        auto load = LoadTeams();
        co_await load;
        break;
    }
    case FavoritesEditorType::Leagues: {
        auto load = LoadLeagues();
        co_await load;
        break;
    }
    case FavoritesEditorType::Players: {
        auto load = LoadPlayers();
        co_await load;
        break;
    }
    }
}

// Builds a flat row list: sport header, its entries, next sport header, and so on, with the
// followed part first. Two followed sports with two and one entries give 2 + 3 = 5 rows; one
// suggestion adds the suggestions header, a sport header and the entry, making 8. An empty list
// adds no headers. The last argument given to build is false for followed entries and true for
// suggestions, which lets the callback choose the row type.
template<typename T>
FavoritesEditorTabViewModel::Rows FavoritesEditorTabViewModel::BuildSections(const QList<std::shared_ptr<T>>& followed,
    const QList<std::shared_ptr<T>>& suggested, const std::function<SportPtr(const std::shared_ptr<T>&)>& sportOf,
    const std::function<std::shared_ptr<ViewModel>(const std::shared_ptr<T>&, const SportPtr&, bool)>& build)
{
    Rows rows;
    const auto sports = _sportService->Sports();
    if (!followed.isEmpty()) {
        const auto groups = HomeListRules::GroupBySport<std::shared_ptr<T>>(followed, sports, sportOf);
        // The divider is collapsed for the first group and visible from index 1 on, so it
        // separates sports without opening the section with a line.
        for (int index = 0; index < groups.size(); ++index) {
            rows.push_back(_viewModelFactory->CreateViewModel<FavoritesEditorSportHeaderViewModel>(FavoritesEditorSportHeaderViewModel::CreateContext(
                groups[index].Sport, index == 0 ? Visibility::Collapsed : Visibility::Visible)));
            for (const auto& entry : groups[index].Entries)
                rows.push_back(build(entry, groups[index].Sport, false));
        }
    }
    if (!suggested.isEmpty()) {
        // No context is needed, since this header sets its own text and defaults to a visible
        // divider.
        rows.push_back(_viewModelFactory->CreateViewModel<FavoritesEditorCategoryHeaderViewModel>(nullptr));
        const auto groups = HomeListRules::GroupBySport<std::shared_ptr<T>>(suggested, sports, sportOf);
        for (int index = 0; index < groups.size(); ++index) {
            // The context is the one used for followed sports, because the suggested header
            // inherits its Initialize; only the row type differs.
            rows.push_back(_viewModelFactory->CreateViewModel<SuggestedFavoritesEditorSportHeaderViewModel>(
                FavoritesEditorSportHeaderViewModel::CreateContext(groups[index].Sport, index == 0 ? Visibility::Collapsed : Visibility::Visible)));
            for (const auto& entry : groups[index].Entries)
                rows.push_back(build(entry, groups[index].Sport, true));
        }
    }
    return rows;
}

namespace {

// Culture-aware ascending order by a text key.
template<typename T>
void SortEditorEntries(QList<std::shared_ptr<T>>& entries, const std::function<QString(const std::shared_ptr<T>&)>& key)
{
    QCollator collator;
    // The sort is stable, so entries with equal keys keep their incoming order. This matters for
    // players, who are sorted by team name and often share it. The key functions dereference the
    // entries, so callers must remove nulls first.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const std::shared_ptr<T>& left, const std::shared_ptr<T>& right) { return collator.compare(key(left), key(right)) < 0; });
}

} // namespace

QCoro::Task<> FavoritesEditorTabViewModel::LoadTeams()
{
    // The tab may be destroyed while the request is pending. The QPointer then becomes null, and
    // no member may be touched after the await until it has been checked.
    QPointer<FavoritesEditorTabViewModel> self(this);
    // A local copy in the coroutine frame keeps the service alive for the request even if the tab
    // goes away.
    auto dataService = _dataService;
    auto request = dataService->GetMccTeamsAsync(QString::number(Helpers::RegionHelper::GetCurrentMobileCountryCode()));
    const auto reply = co_await request;
    // A missing reply ends the load before the followed entries are read, so the existing rows
    // stay as they are.
    if (!self || !reply)
        co_return;
    auto followed = _favoritesHelper->GetFollowedTeams();
    // Nulls must go before the sort and the id loop, as both dereference the pointers.
    followed.removeAll(nullptr);
    SortEditorEntries<Team>(followed, [](const std::shared_ptr<Team>& t) { return t->Name; });
    // Ids of followed teams filter the reply: with 1 and 2 followed, a reply of 2 and 3 leaves
    // only 3 as a suggestion.
    QSet<int> ids;
    for (const auto& team : followed)
        ids.insert(team->Id);
    QList<std::shared_ptr<Team>> suggested;
    for (const auto& team : *reply) {
        if (team && !ids.contains(team->Id))
            suggested << team;
    }
    // The row callback captures the factory instead of the tab, so it does not depend on the tab's
    // lifetime.
    auto factory = _viewModelFactory;
    const Rows rows = BuildSections<Team>(followed, suggested, [](const std::shared_ptr<Team>& t) { return t->Sport; },
        [factory](const std::shared_ptr<Team>& team, const SportPtr&, bool suggestion) -> std::shared_ptr<ViewModel> {
            auto context = std::make_shared<ModelWrapperContext<Team>>(team);
            if (suggestion)
                return factory->CreateViewModel<SuggestedTeamViewModel, Team>(context);
            return factory->CreateViewModel<Items::TeamViewModel, Team>(context);
        });
    auto update = UpdateItemsCollection(rows);
    co_await update;
}

// Follows the same steps as LoadTeams, but the reply holds unique tournaments, which are converted
// to Tournament so that both lists share one type for BuildSections.
QCoro::Task<> FavoritesEditorTabViewModel::LoadLeagues()
{
    QPointer<FavoritesEditorTabViewModel> self(this);
    auto dataService = _dataService;
    auto request = dataService->GetMccUniqueTournamentsAsync(QString::number(Helpers::RegionHelper::GetCurrentMobileCountryCode()));
    const auto reply = co_await request;
    if (!self || !reply)
        co_return;
    auto followed = _favoritesHelper->GetFollowedTournaments();
    followed.removeAll(nullptr);
    SortEditorEntries<Tournament>(followed, [](const std::shared_ptr<Tournament>& t) { return t->UniqueName; });
    QSet<int> ids;
    // UniqueId is optional; a followed tournament without one adds nothing to the filter but still
    // gets its row.
    for (const auto& tournament : followed) {
        if (tournament->UniqueId)
            ids.insert(*tournament->UniqueId);
    }
    QList<std::shared_ptr<Tournament>> suggested;
    for (const auto& unique : *reply) {
        if (!unique)
            continue;
        auto tournament = unique->ToTournament();
        // A converted tournament without a UniqueId cannot be matched against the followed ones,
        // so it is kept as a suggestion.
        if (tournament && !(tournament->UniqueId && ids.contains(*tournament->UniqueId)))
            suggested << tournament;
    }
    auto factory = _viewModelFactory;
    // The sport is reached through the category, so a tournament without a category yields a null
    // sport.
    auto sportOf = [](const std::shared_ptr<Tournament>& t) -> SportPtr { return t->Category ? t->Category->Sport : nullptr; };
    const Rows rows = BuildSections<Tournament>(followed, suggested, sportOf,
        [factory](const std::shared_ptr<Tournament>& tournament, const SportPtr& sport, bool suggestion) -> std::shared_ptr<ViewModel> {
            // The row receives the sport of its group, which BuildSections hands to the callback.
            auto context = std::make_shared<Contexts::BaseTournamentViewModelContext<Tournament>>(tournament, sport);
            if (suggestion)
                return factory->CreateViewModel<SuggestedTournamentViewModel, Tournament>(context);
            return factory->CreateViewModel<Items::TournamentViewModel, Tournament>(context);
        });
    auto update = UpdateItemsCollection(rows);
    co_await update;
}

// Works like LoadTeams, except that the order comes from the player's team and the row context
// also carries the sport.
QCoro::Task<> FavoritesEditorTabViewModel::LoadPlayers()
{
    QPointer<FavoritesEditorTabViewModel> self(this);
    auto dataService = _dataService;
    auto request = dataService->GetMccPlayersAsync(QString::number(Helpers::RegionHelper::GetCurrentMobileCountryCode()));
    const auto reply = co_await request;
    if (!self || !reply)
        co_return;
    auto followed = _favoritesHelper->GetFollowedPlayers();
    followed.removeAll(nullptr);
    // A player without a team gets an empty key, so such players sort together instead of failing
    // on a null team.
    SortEditorEntries<Player>(followed, [](const std::shared_ptr<Player>& p) { return p->Team ? p->Team->Name : QString(); });
    QSet<int> ids;
    for (const auto& player : followed)
        ids.insert(player->Id);
    QList<std::shared_ptr<Player>> suggested;
    for (const auto& player : *reply) {
        if (player && !ids.contains(player->Id))
            suggested << player;
    }
    auto factory = _viewModelFactory;
    const Rows rows = BuildSections<Player>(followed, suggested, [](const std::shared_ptr<Player>& p) { return p->Sport(); },
        [factory](const std::shared_ptr<Player>& player, const SportPtr& sport, bool suggestion) -> std::shared_ptr<ViewModel> {
            auto context = std::make_shared<ModelWrapperContext<Player>>(player);
            context->WithPropertyOfType<SportPtr>(sport);
            if (suggestion)
                return factory->CreateViewModel<SuggestedPlayerViewModel, Player>(context);
            return factory->CreateViewModel<Items::PlayerViewModel, Player>(context);
        });
    auto update = UpdateItemsCollection(rows);
    co_await update;
}

// Takes the rows by value so that the coroutine frame owns them across the await and can move them
// into the merge.
QCoro::Task<> FavoritesEditorTabViewModel::UpdateItemsCollection(Rows rows)
{
    if (!Items()) {
        // On the first load there is nothing to merge with, so the collection is created directly
        // from the rows.
        SetItems(std::make_shared<ViewModelCollection>(rows));
        co_return;
    }
    // Later loads merge into the existing collection instead of replacing it, so whatever holds
    // that collection keeps the same object.
    auto items = Items();
    auto merge = items->Update(std::move(rows));
    co_await merge;
}

} // namespace Qorvalynx::ViewModels::Tabs
