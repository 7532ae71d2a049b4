/*
 * Declares the page that joins five tabs, the sport selector, two menus and the search box. The
 * tabs are handed to the constructor, while the page resolves its services itself. QML reads the
 * parts through properties that return bare QObject pointers, and C++ callers have typed accessors
 * to the same objects; the page's smart pointers hold them in both cases. The current sport
 * changes through OnSportSelected, after which ArrangeTabContents sets the tabs to match.
 */
#pragma once

#include "foundation/async/AsyncSemaphore.h"
#include "foundation/helpers/collections/ObservableCollection.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "api/client/IDataService.h"
#include "services/refresh/ISportService.h"
#include "viewmodels/shell/MenuItemViewModel.h"
#include "viewmodels/search/SearchSuggestions.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace Qorvalynx::ViewModels::Items {
// A declaration is enough for this type and the ones below, because the header names them only as
// template arguments. Code that uses their members needs their own headers.
class SportViewModel;
}
namespace Qorvalynx::ViewModels::Menu {
class AppNewsMenuItemViewModel;
}
namespace Qorvalynx::ViewModels::Tabs {
class GamesTabViewModel;
class FavoritesTabViewModel;
class LeaguesTabViewModel;
class FormulaRaceTabViewModel;
class FormulaSeasonTabViewModel;
}

namespace Qorvalynx::ViewModels::Pages {

// The home page: the tabs shown for the current sport, the sport selector with its live and total
// counts, the side menu, and the search box with its suggestions.
class MainPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* AppNewsMenuItemViewModel READ AppNewsMenuItemObject CONSTANT)
    Q_PROPERTY(QObject* TopMenuItems READ TopMenuItemsObject CONSTANT)
    Q_PROPERTY(QObject* BottomMenuItems READ BottomMenuItemsObject CONSTANT)
    Q_PROPERTY(QObject* SportList READ SportListObject NOTIFY SportListChanged)
    Q_PROPERTY(QObject* SportSelectedCommand READ SportSelectedCommandObject CONSTANT)
    Q_PROPERTY(QObject* CurrentSport READ CurrentSportObject NOTIFY CurrentSportChanged)
    QORV_PROPERTY(QString, CurrentQuery)
    QORV_PROPERTY(QStringList, Suggestions)

public:
    using Dependencies = std::tuple<Tabs::LeaguesTabViewModel, Tabs::GamesTabViewModel, Tabs::FavoritesTabViewModel,
                                    Tabs::FormulaRaceTabViewModel, Tabs::FormulaSeasonTabViewModel>;
    using MenuItems = Helpers::ObservableCollection<std::shared_ptr<Menu::MenuItemViewModel>>;
    using SportItem = std::shared_ptr<Items::SportViewModel>;

    // Taken over from SearchSuggestions, so that the page cannot state a different delay.
    static constexpr std::chrono::milliseconds SearchDelay = Other::SearchSuggestions::SearchDelay;

    // The parameters match Dependencies type for type, in the same order. The tab members further
    // down are declared in a different order.
    MainPageViewModel(std::shared_ptr<Tabs::LeaguesTabViewModel> leaguesTab, std::shared_ptr<Tabs::GamesTabViewModel> gamesTab,
                      std::shared_ptr<Tabs::FavoritesTabViewModel> favoritesTab,
                      std::shared_ptr<Tabs::FormulaRaceTabViewModel> formulaRaceTab,
                      std::shared_ptr<Tabs::FormulaSeasonTabViewModel> formulaSeasonTab);
    ~MainPageViewModel() override;

    const std::shared_ptr<Menu::AppNewsMenuItemViewModel>& AppNewsMenuItem() const { return _appNewsMenuItem; }
    // The reference stays valid as long as the page, since the constructor creates the menu and
    // nothing replaces it.
    MenuItems& TopMenuItems() { return *_topMenuItems; }
    MenuItems& BottomMenuItems() { return *_bottomMenuItems; }
    const std::shared_ptr<ViewModelCollection>& SportList() const { return _sportList; }
    const SportItem& CurrentSport() const { return _currentSport; }

    // The form for the view: it finds the shared item that belongs to the bare pointer and calls
    // the overload below.
    Q_INVOKABLE void OnSportSelected(QObject* item);
    // Does nothing for a null item or for the sport that is already current.
    void OnSportSelected(const SportItem& item);
    // Called by the view on every change of the search box that the user typed.
    Q_INVOKABLE void OnQueryChanged(const QString& query);
    Q_INVOKABLE void OnSearchByQuery(const QString& query);

    // Updates the existing rows without adding or removing any. A failure is thrown on to whoever
    // awaits the task.
    QCoro::Task<> UpdateSportList();
    // Reads the current sport item, so that item has to be set before the call.
    void ArrangeTabContents();

    // The shown tabs in the page's fixed tab order.
    std::vector<ItemPtr> AllTabs() const;

signals:
    void SportListChanged();
    void CurrentSportChanged();

protected:
    void OnInitialize() override;
    void OnRefresh() override;

private:
    // Defined in the source file, because turning the pointer into a QObject needs the complete
    // type, which is only declared here. The same holds for CurrentSportObject.
    QObject* AppNewsMenuItemObject() const;
    QObject* TopMenuItemsObject() const { return _topMenuItems.get(); }
    QObject* BottomMenuItemsObject() const { return _bottomMenuItems.get(); }
    QObject* SportListObject() const { return _sportList.get(); }
    QObject* SportSelectedCommandObject() const { return _sportSelectedCommand.get(); }
    QObject* CurrentSportObject() const;
    void InitializeSportList();
    SportItem CreateSportItem(const std::shared_ptr<API::Model::Sport>& sport) const;

    // Lets one run of UpdateSportList through at a time.
    Async::AsyncSemaphore _sportUpdateSemaphore { 1, 1 };
    // The page holds all five tabs for its whole life, including those that the current sport
    // hides.
    std::shared_ptr<Tabs::GamesTabViewModel> _gamesTab;
    std::shared_ptr<Tabs::FavoritesTabViewModel> _favoritesTab;
    std::shared_ptr<Tabs::FormulaRaceTabViewModel> _formulaRaceTabViewModel;
    std::shared_ptr<Tabs::FormulaSeasonTabViewModel> _formulaSeasonTabViewModel;
    std::shared_ptr<Tabs::LeaguesTabViewModel> _leaguesTab;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Services::ISportService> _sportService;
    // The same object is also an entry of _topMenuItems.
    std::shared_ptr<Menu::AppNewsMenuItemViewModel> _appNewsMenuItem;
    std::unique_ptr<MenuItems> _topMenuItems;
    std::unique_ptr<MenuItems> _bottomMenuItems;
    std::shared_ptr<ViewModelCollection> _sportList;
    std::unique_ptr<Infrastructure::RelayCommand<QObject*>> _sportSelectedCommand;
    // Starts as an item outside _sportList and is replaced by the chosen item on a selection.
    SportItem _currentSport;
    // Declared last and therefore destroyed first: its callback writes to the page's Suggestions,
    // and the other members still exist at that point.
    Other::SearchSuggestions _suggestions;
};

} // namespace Qorvalynx::ViewModels::Pages
