/*
 * Runs the home page: the constructor builds the sport selector and both menus, and afterwards the
 * selected sport decides which tabs are shown. A selection passes through OnSportSelected, which
 * stores the item, tells the sport service and rearranges the tabs. UpdateSportList refreshes the
 * rows of the selector in place, once at construction and again on each refresh. Typed text goes
 * to the suggestions helper, while a submitted query opens the search page.
 */
#include "viewmodels/home/MainPageViewModel.h"

#include "foundation/helpers/Launchers.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/resources/Assets.h"
#include "localization/Strings.h"
#include "viewmodels/common/SportViewModel.h"
#include "viewmodels/shell/AccountMenuItemViewModel.h"
#include "viewmodels/shell/QorvalynxNewsMenuItemViewModel.h"
#include "viewmodels/shell/RateAndReviewMenuItemViewModel.h"
#include "viewmodels/shell/FeedbackMenuItemViewModel.h"
#include "viewmodels/shell/AppNewsMenuItemViewModel.h"
#include "viewmodels/search/SearchPageViewModel.h"
#include "viewmodels/settings/SettingsPageViewModel.h"
#include "viewmodels/home/FavoritesTabViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"
#include "viewmodels/home/LeaguesTabViewModel.h"
#include "viewmodels/shell/NavigationMenuItemViewModel.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Pages {

using Infrastructure::IoC;
using Localization::Strings;

MainPageViewModel::MainPageViewModel(std::shared_ptr<Tabs::LeaguesTabViewModel> leaguesTab,
    std::shared_ptr<Tabs::GamesTabViewModel> gamesTab, std::shared_ptr<Tabs::FavoritesTabViewModel> favoritesTab,
    std::shared_ptr<Tabs::FormulaRaceTabViewModel> formulaRaceTab, std::shared_ptr<Tabs::FormulaSeasonTabViewModel> formulaSeasonTab)
    : _gamesTab(std::move(gamesTab))
    , _favoritesTab(std::move(favoritesTab))
    , _formulaRaceTabViewModel(std::move(formulaRaceTab))
    , _formulaSeasonTabViewModel(std::move(formulaSeasonTab))
    , _leaguesTab(std::move(leaguesTab))
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _sportService(IoC::Resolve<Services::ISportService>())
    , _suggestions([this](const std::optional<QStringList>& suggestions) { SetSuggestions(suggestions.value_or(QStringList())); })
{
    // Uses the factory and both services, so it can run only after the initializer list has
    // resolved them.
    InitializeSportList();
    _sportSelectedCommand = std::make_unique<Infrastructure::RelayCommand<QObject*>>([this](QObject* item) { OnSportSelected(item); });

    _topMenuItems = std::make_unique<MenuItems>();
    _topMenuItems->Add(std::make_shared<Menu::NavigationMenuItemViewModel<SearchPageViewModel>>(
        Resources::MDL2Glyphs::Search(), Strings::SearchPageViewSearch()));
    _topMenuItems->Add(std::make_shared<Menu::QorvalynxNewsMenuItemViewModel>());
    // Only a build that names a review page offers to rate the application.
    if (Helpers::Launchers::CanRateAndReview())
        _topMenuItems->Add(std::make_shared<Menu::RateAndReviewMenuItemViewModel>());
    _topMenuItems->Add(std::make_shared<Menu::FeedbackMenuItemViewModel>());
    // Kept in a member besides the menu, because the page also exposes this entry as a property of
    // its own.
    _appNewsMenuItem = std::make_shared<Menu::AppNewsMenuItemViewModel>();
    _topMenuItems->Add(_appNewsMenuItem);

    _bottomMenuItems = std::make_unique<MenuItems>();
    _bottomMenuItems->Add(std::make_shared<Menu::AccountMenuItemViewModel>());
    _bottomMenuItems->Add(std::make_shared<Menu::NavigationMenuItemViewModel<SettingsPageViewModel>>(
        Resources::MDL2Glyphs::Settings(), Strings::SettingsPageViewSettings()));
}

MainPageViewModel::~MainPageViewModel() = default;

QObject* MainPageViewModel::AppNewsMenuItemObject() const
{
    return _appNewsMenuItem.get();
}

QObject* MainPageViewModel::CurrentSportObject() const
{
    return _currentSport.get();
}

MainPageViewModel::SportItem MainPageViewModel::CreateSportItem(const std::shared_ptr<API::Model::Sport>& sport) const
{
    auto context = std::make_shared<ModelWrapperContext<API::Model::Sport>>(sport);
    return _viewModelFactory->CreateViewModel<Items::SportViewModel, API::Model::Sport>(context);
}

void MainPageViewModel::InitializeSportList()
{
    ViewModelCollection::Items items;
    for (const auto& sport : _sportService->Sports())
        items.push_back(CreateSportItem(sport));
    _sportList = std::make_shared<ViewModelCollection>(std::move(items));
    // The current sport gets an item of its own, separate from the row in the list that stands for
    // the same sport. They stay two objects until a row is selected, which is why OnSportSelected
    // looks in both places.
    _currentSport = CreateSportItem(_sportService->CurrentSport());
    Async::Detach(UpdateSportList());
}

QCoro::Task<> MainPageViewModel::UpdateSportList()
{
    QPointer<MainPageViewModel> self(this);
    // Runs follow one another: a refresh that comes during an update waits here for its turn.
    auto wait = _sportUpdateSemaphore.WaitAsync();
    co_await wait;
    std::exception_ptr failure;
    try {
        const QDateTime now = IoC::Resolve<Infrastructure::IClock>()->Now();
        auto dataService = _dataService;
        auto request = dataService->GetListSportsAsync(now.date().toString(QStringLiteral("yyyy-MM-dd")),
            QString::number(Helpers::DateTimeUtilities::GetCurrentTimeZoneOffset()));
        auto reply = co_await request;
        // Without a reply the rows keep what they show.
        if (self && reply) {
            QHash<QString, std::shared_ptr<API::Model::Sport>> bySlug;
            for (auto& [slug, sport] : *reply) {
                if (!sport)
                    continue;
                // The sport takes its slug from its key in the reply, as the rows below are
                // matched by slug.
                sport->Slug = slug;
                bySlug.insert(slug, sport);
            }
            for (const auto& row : _sportList->ItemList()) {
                auto* item = dynamic_cast<Items::SportViewModel*>(row.get());
                const auto current = item ? item->Model() : nullptr;
                // A sport missing from the reply keeps its present data, and one that only the
                // reply has is not added. The set of rows and their order stay as
                // InitializeSportList made them.
                if (!current || !bySlug.contains(current->Slug))
                    continue;
                auto fresh = CreateSportItem(bySlug.value(current->Slug));
                // The fresh item only carries the new values. The row object itself remains, so
                // pointers to it stay valid and IndexOf still finds it.
                item->Update(fresh.get());
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Given back also after a failure, so that later updates still run.
    if (self)
        _sportUpdateSemaphore.Release();
    // Passed on only after the semaphore has been dealt with, so the failure still reaches whoever
    // runs the task.
    if (failure)
        std::rethrow_exception(failure);
}

void MainPageViewModel::OnInitialize()
{
    BasePageViewModel::OnInitialize();
    ArrangeTabContents();
}

void MainPageViewModel::OnRefresh()
{
    // Only the active tab is refreshed, while the sport list is updated in any case.
    if (const auto tab = ActiveItem())
        tab->Refresh();
    Async::Detach(UpdateSportList());
}

void MainPageViewModel::OnSportSelected(QObject* item)
try {
    if (!item || !_sportList)
        return;
    // Finds the shared pointer behind the bare one from the view, first in the list and then in
    // the separate current item. An object found in neither place gives null, which the other
    // overload ignores.
    const int index = _sportList->IndexOf(dynamic_cast<ViewModel*>(item));
    SportItem shared = index >= 0 ? std::dynamic_pointer_cast<Items::SportViewModel>(_sportList->At(index)) : nullptr;
    if (!shared && _currentSport.get() == item)
        shared = _currentSport;
    OnSportSelected(shared);
}
QORV_QML_CATCH()

void MainPageViewModel::OnSportSelected(const SportItem& item)
{
    if (!item)
        return;
    const auto sport = item->Model();
    const auto current = _currentSport ? _currentSport->Model() : nullptr;
    // Compares the sports, not the items, so choosing the list row of the sport that is already
    // current does nothing even when the items differ.
    if (sport && current && *sport == *current)
        return;
    _currentSport = item;
    OnPropertyChanged(QStringLiteral("CurrentSport"));
    // The service has to know the new sport before the tabs are arranged: a tab activated there
    // may load for the service's current sport, as LeaguesTabViewModel does.
    if (sport)
        _sportService->ChangeCurrentSport(sport);
    ArrangeTabContents();
}

std::vector<MainPageViewModel::ItemPtr> MainPageViewModel::AllTabs() const
{
    return { _formulaRaceTabViewModel, _formulaSeasonTabViewModel, _gamesTab, _favoritesTab, _leaguesTab };
}

void MainPageViewModel::ArrangeTabContents()
{
    // Without a current sport the page is arranged as for any sport other than Formula.
    const auto sport = _currentSport ? _currentSport->Model() : nullptr;
    const bool motorRacing = sport && sport->Slug == API::Model::Sport::Formula()->Slug;
    const auto all = AllTabs();
    // The full list goes along with each call, whether or not a tab is to be shown. Formula ends
    // up with race, season and favorites; other sports with games, favorites and leagues.
    UpdateItem(all, _formulaRaceTabViewModel, motorRacing);
    UpdateItem(all, _formulaSeasonTabViewModel, motorRacing);
    UpdateItem(all, _gamesTab, !motorRacing);
    UpdateItem(all, _favoritesTab, true);
    UpdateItem(all, _leaguesTab, !motorRacing);

    const ItemPtr first = motorRacing ? ItemPtr(_formulaRaceTabViewModel) : ItemPtr(_gamesTab);
    // From football to tennis the first tab is the games tab both times. If it is already active,
    // no tab change would take place, so it is activated again, provided the page itself is
    // active. From football to Formula the first tab differs and ChangeActiveItem switches to it.
    if (first == ActiveItem()) {
        if (IsActive())
            ActivateItem(first);
    } else {
        ChangeActiveItem(first, false);
    }
}

void MainPageViewModel::OnQueryChanged(const QString& query)
try {
    Async::Detach(_suggestions.OnQueryChanged(query));
}
QORV_QML_CATCH()

void MainPageViewModel::OnSearchByQuery(const QString& query)
try {
    // Trimming serves only this check for blank text; the query is passed on as it was typed.
    if (query.trimmed().isEmpty())
        return;
    IoC::Resolve<Services::INavigationService>()->Navigate<SearchPageViewModel>(QVariant(query));
}
QORV_QML_CATCH()

} // namespace Qorvalynx::ViewModels::Pages
