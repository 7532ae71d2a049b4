/*
 * Builds the rows of a tab that shows the categories of the current sport and opens each one in
 * place into its competitions. Activation or a retry starts LoadItemsAsync, which puts the fixed
 * head rows before the ordered categories. Selecting a closed category runs OpenCategory, which
 * gets rows from GetCompetitions and adds them to the category's GroupItems; selecting an open one
 * empties it again. A sport change drops the list and the loaded flag, so that the next activation
 * loads anew.
 */
#include "viewmodels/home/LeaguesTabViewModel.h"

#include "data/helpers/RegionHelper.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "localization/Strings.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/home/CategoryTournamentsSectionViewModel.h"
#include "viewmodels/home/GroupHeaderViewModel.h"
#include "viewmodels/home/Euro2016ItemViewModel.h"
#include "viewmodels/rankings/RankingItemViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/home/HomeListRules.h"
#include "viewmodels/common/TabMessageForwarding.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Other::HomeListRules;
using API::Model::Category;
using API::Model::Sport;
using API::Model::Tournament;
using Contexts::GroupHeaderType;
using Contexts::RankingsType;

LeaguesTabViewModel::LeaguesTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _sportService(IoC::Resolve<Services::ISportService>())
{
    // The tab is the context object of this connection, so Qt drops it together with the tab. The
    // event aggregator subscription has to be withdrawn by hand, in OnClose and in the destructor.
    connect(_sportService.get(), &Services::ISportService::OnSportChanged, this,
            [this](QObject* sender, Services::SportChangedEventArgs* args) { OnSportChanged(sender, args); });
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

LeaguesTabViewModel::~LeaguesTabViewModel()
{
    // Repeated here for a tab that is destroyed without having been closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString LeaguesTabViewModel::Header() const
{
    return Localization::Strings::MainPageViewLeagues();
}

void LeaguesTabViewModel::SetNearestSection(std::shared_ptr<ViewModel> section)
{
    SetProperty(_nearestSection, section, &LeaguesTabViewModel::nearestSectionChanged);
}

void LeaguesTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    // Set before the load has finished, so that another activation during the wait does not start
    // a second one.
    SetIsLoaded(true);
    Async::Detach(RunTaskAsync([this]() { return LoadItemsAsync(); }));
}

// Returns the rows that stand above the categories: two rankings entries between two headings for
// tennis, football and rugby, and none for other sports or a null sport. The second heading has no
// categories of its own yet: those that LoadItemsAsync appends come under it. Football puts the
// Euro 2016 entry first in that group.
LeaguesTabViewModel::Rows LeaguesTabViewModel::HeadBlock(const std::shared_ptr<Sport>& sport) const
{
    Rows rows;
    auto header = [this](GroupHeaderType type) -> std::shared_ptr<ViewModel> {
        return _viewModelFactory->CreateViewModel<Items::GroupHeaderViewModel>(std::make_shared<Contexts::GroupHeaderViewModelContext>(type));
    };
    auto ranking = [this](RankingsType type) -> std::shared_ptr<ViewModel> {
        return _viewModelFactory->CreateViewModel<Items::RankingItemViewModel>(std::make_shared<Contexts::RankingItemViewModelContext>(type));
    };
    if (!sport)
        return rows;
    if (sport->Slug == Sport::Tennis()->Slug) {
        rows = { header(GroupHeaderType::Rankings), ranking(RankingsType::ATP), ranking(RankingsType::WTA), header(GroupHeaderType::Tournaments) };
    } else if (sport->Slug == Sport::Football()->Slug) {
        rows = { header(GroupHeaderType::Rankings), ranking(RankingsType::FIFA), ranking(RankingsType::UEFA), header(GroupHeaderType::Leagues),
                 _viewModelFactory->CreateViewModel<Items::Euro2016ItemViewModel>() };
    } else if (sport->Slug == Sport::Rugby()->Slug) {
        rows = { header(GroupHeaderType::Rankings), ranking(RankingsType::RugbyLeague), ranking(RankingsType::RugbyUnion),
                 header(GroupHeaderType::Leagues) };
    }
    return rows;
}

QCoro::Task<> LeaguesTabViewModel::LoadItemsAsync()
{
    QPointer<LeaguesTabViewModel> self(this);
    const auto sport = _sportService->CurrentSport();
    auto dataService = _dataService;
    BeginLoad();
    auto request = dataService->GetSportCategoriesAsync(sport->Slug);
    const auto reply = co_await request;
    // The tab can be destroyed during the wait, and from here on its members are used.
    if (!self)
        co_return;
    // The loop below dereferences reply, so it relies on a missing reply being reported as Failed
    // here. Leaving at this point also means that SetItems is not reached.
    if (EndLoadFor(reply, true) == LoadResult::Failed)
        co_return;
    Rows rows = HeadBlock(sport);
    QList<std::shared_ptr<Category>> categories;
    // Finds the row of a category again after ordering, which works on the plain categories. The
    // keys are bare addresses; the shared pointers in categories keep them valid.
    QHash<const Category*, std::shared_ptr<Items::CategoryViewModel>> built;
    for (const auto& category : *reply) {
        if (!category)
            continue;
        categories << category;
        auto context = std::make_shared<Contexts::BaseCategoryViewModelContext<Category>>(category, sport);
        built.insert(category.get(), _viewModelFactory->CreateViewModel<Items::CategoryViewModel, Category>(context));
    }
    // Names are read from the built rows, which is why the rows are created before the ordering.
    // The lookup goes by address, so the callback has to receive the listed objects themselves,
    // not copies.
    const auto ordered = HomeListRules::OrderCategories(categories, Helpers::RegionHelper::GetCurrentMobileCountryCode(),
        [&built](const Category& category) { return built.value(&category)->Name(); });
    for (const auto& category : ordered)
        rows.push_back(built.value(category.get()));
    // The list is replaced, not merged.
    SetItems(std::make_shared<ViewModelCollection>(rows));
}

void LeaguesTabViewModel::OnItemSelected(QObject* item)
{
    if (auto* category = dynamic_cast<Items::CategoryViewModel*>(item)) {
        // Closing removes the competition rows instead of hiding them, so opening the category
        // again asks the service again.
        if (category->IsExpanded()) {
            category->GroupItems()->Clear();
            category->SetIsExpanded(false);
            SetNearestSection(nullptr);
            return;
        }
        // The view passes a bare pointer. The shared pointer is looked up in the list so that the
        // category stays alive while OpenCategory waits. Items() is null after a sport change, and
        // a category that is not in the list is ignored.
        const int index = Items() ? Items()->IndexOf(category) : -1;
        if (index >= 0)
            Async::Detach(OpenCategory(std::dynamic_pointer_cast<Items::CategoryViewModel>(Items()->At(index))));
        return;
    }
    ItemsTabViewModel::OnItemSelected(item);
}

QCoro::Task<> LeaguesTabViewModel::OpenCategory(std::shared_ptr<Items::CategoryViewModel> category)
{
    QPointer<LeaguesTabViewModel> self(this);
    category->SetIsLoading(true);
    auto load = GetCompetitions(category);
    const auto answer = co_await load;
    // Only the tab needs this check: the coroutine's own parameter keeps the category alive.
    if (!self)
        co_return;
    // An empty row list counts as an answer and opens the category without rows; only a missing
    // one ends here.
    if (!answer) {
        // No answer: the category stays closed and the list is marked as not current.
        category->SetIsLoading(false);
        EndLoad(LoadResult::Failed);
        co_return;
    }
    EndLoad(LoadResult::Content);
    const Rows& rows = *answer;
    for (const auto& row : rows)
        category->GroupItems()->Add(row);
    const auto sport = _sportService->CurrentSport();
    // A tennis answer can contain a section marked as the one to go to, so that section becomes
    // the target. For other sports the opened category itself is reported. Both happen once the
    // rows have been added.
    if (sport && sport->Slug == Sport::Tennis()->Slug)
        FindNearestSection(rows);
    else
        emit groupOpened(category.get());
    category->SetIsExpanded(true);
    category->SetIsLoading(false);
}

// An empty optional means that the service gave no reply. An empty row list means there is nothing
// to show, as for a category without a model or a tennis reply of neither known type. Tennis has a
// request of its own, answered with a plain list or with sections; other sports get a plain list.
// Plain lists are turned into rows by GroupTournamentsByUniqueId.
QCoro::Task<std::optional<LeaguesTabViewModel::Rows>> LeaguesTabViewModel::GetCompetitions(std::shared_ptr<Items::CategoryViewModel> category)
{
    const auto record = category ? category->Model() : nullptr;
    if (!record)
        co_return Rows();
    const auto sport = _sportService->CurrentSport();
    auto dataService = _dataService;
    if (sport && sport->Slug == Sport::Tennis()->Slug) {
        auto request = dataService->GetCategoryTournamentsTennisAsync(QString::number(record->Id));
        const auto reply = co_await request;
        if (!reply)
            co_return std::nullopt;
        if (reply->Type == API::Model::CategoryTournaments::SimpleType)
            co_return GroupTournamentsByUniqueId(reply->List ? QList<std::shared_ptr<Tournament>>(*reply->List) : QList<std::shared_ptr<Tournament>>(), record);
        if (reply->Type == API::Model::CategoryTournaments::SectionsType)
            co_return CreateCategoryTournamentsViewModel(*reply, sport, record);
        co_return Rows();
    }
    auto request = dataService->GetCategoryTournamentsAsync(QString::number(record->Id));
    const auto reply = co_await request;
    if (!reply)
        co_return std::nullopt;
    co_return GroupTournamentsByUniqueId(QList<std::shared_ptr<Tournament>>(*reply), record);
}

// Makes one row for each group, not for each tournament: the first tournament represents the group
// and the whole group goes along in the context. Calling first() requires that no group is empty.
LeaguesTabViewModel::Rows LeaguesTabViewModel::GroupTournamentsByUniqueId(const QList<std::shared_ptr<Tournament>>& tournaments,
                                                                          const std::shared_ptr<Category>& category) const
{
    Rows rows;
    const auto sport = _sportService->CurrentSport();
    for (const auto& group : HomeListRules::GroupTournamentsByUniqueId(tournaments)) {
        auto context = std::make_shared<Contexts::BaseTournamentViewModelContext<Tournament>>(group.first(), sport, group, category);
        rows.push_back(_viewModelFactory->CreateViewModel<Items::TournamentViewModel, Tournament>(context));
    }
    return rows;
}

// Flattens the sections into a single list in which each section row is followed directly by the
// rows of its competitions. Sections that are null or have no tournaments give no rows.
LeaguesTabViewModel::Rows LeaguesTabViewModel::CreateCategoryTournamentsViewModel(const API::Model::CategoryTournaments& reply,
    const std::shared_ptr<Sport>& sport, const std::shared_ptr<Category>& category) const
{
    Rows rows;
    if (!reply.Sections)
        return rows;
    int index = 0;
    for (const auto& section : *reply.Sections) {
        // Counts skipped entries too, because GoToItem is compared with the position in the full
        // list. With a first section, a null and a third section, and GoToItem 2, the null is
        // passed over at position 1 and the third section is marked at position 2, although it
        // gives only the second section row.
        const int position = index++;
        if (!section)
            continue;
        // Has to be written before the row is created, since the section row copies the flag from
        // its model in Initialize. FindNearestSection later reads it from the model as well.
        section->GoToItem = position == reply.GoToItem;
        if (!section->Tournaments || section->Tournaments->isEmpty())
            continue;
        auto context = std::make_shared<Contexts::BaseCategoryTournamentsSectionViewModelContext<API::Model::CategoryTournamentsSection, Sport>>(section, sport);
        rows.push_back(_viewModelFactory->CreateViewModel<Items::CategoryTournamentsSectionViewModel, API::Model::CategoryTournamentsSection>(context));
        const auto competitions = GroupTournamentsByUniqueId(*section->Tournaments, category);
        rows.insert(rows.end(), competitions.begin(), competitions.end());
    }
    return rows;
}

void LeaguesTabViewModel::FindNearestSection(const Rows& rows)
{
    for (const auto& row : rows) {
        auto* section = dynamic_cast<Items::CategoryTournamentsSectionViewModel*>(row.get());
        if (section && section->Model() && section->Model()->GoToItem) {
            SetNearestSection(row);
            return;
        }
    }
    // Without a marked section the target of a category opened earlier must not remain. This also
    // happens when the marked section had no tournaments and so has no row.
    SetNearestSection(nullptr);
}

void LeaguesTabViewModel::OnSportChanged(QObject*, Services::SportChangedEventArgs* args)
{
    // A change to Formula leaves the rows and the loaded flag as they are.
    if (!args || !args->NewSport || args->NewSport->Slug == Sport::Formula()->Slug)
        return;
    // Nothing is loaded here; clearing the flag lets the next OnActivate do it.
    SetIsLoaded(false);
    ResetLoadState();
    // The collection is emptied before it is let go, so whoever still holds it no longer sees rows
    // of the previous sport.
    if (Items()) {
        Items()->Clear();
        SetItems(nullptr);
    }
}

void LeaguesTabViewModel::OnRetry()
{
    // A retry loads whatever the flag says, and sets it so that the next activation does not load
    // once more.
    SetIsLoaded(true);
    Async::Detach(RunTaskAsync([this]() { return LoadItemsAsync(); }));
}

void LeaguesTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    Other::TabMessageForwarding::ForwardOnWorker(Items(), message);
}

void LeaguesTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    // A closed tab takes no further messages, even while something still owns it.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

} // namespace Qorvalynx::ViewModels::Tabs
