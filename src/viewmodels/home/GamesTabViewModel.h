#pragma once

#include <atomic>

#include "api/client/IDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "services/refresh/ISportService.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace Qorvalynx::ViewModels::Items {
class CategoryViewModel;
class PinnedLeaguesCategoryViewModel;
}

namespace Qorvalynx::ViewModels::Tabs {

// The day picker's model: setting another day announces it (no property notification).
class GamesTabDateTimeViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime Date READ Date WRITE SetDate)

public:
    using QObject::QObject;

    QDateTime Date() const { return _date; }
    void SetDate(const QDateTime& date)
    {
        if (date == _date)
            return;
        _date = date;
        emit DateChanged(date);
    }

signals:
    void DateChanged(const QDateTime& date);

private:
    QDateTime _date;
};

// The first home tab of every sport but motor racing: the day's categories, each opening into its
// tournaments and matches, under the group of pinned leagues; and, switched by a toggle, the matches
// in progress grouped under their tournaments, pinned tournaments first. Both lists are merged in
// place on every refresh.
class GamesTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                          public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    Q_PROPERTY(QObject* LiveItems READ LiveItemsObject NOTIFY LiveItemsChanged)
    Q_PROPERTY(QDateTime CurrentDate READ CurrentDate NOTIFY CurrentDateChanged)
    // The day as the command bar shows it: "Today", "Tomorrow", "Yesterday" or the short date, in
    // the language of the moment.
    Q_PROPERTY(QString DayText READ DayText NOTIFY DayTextChanged)
    Q_PROPERTY(QObject* CurrentDateViewModel READ CurrentDateViewModelObject CONSTANT)
    Q_PROPERTY(bool ShowLiveGames READ ShowLiveGames NOTIFY ShowLiveGamesChanged)
    Q_PROPERTY(bool ShowLiveEmptyState READ ShowLiveEmptyState NOTIFY ShowLiveEmptyStateChanged)
    // The list has nothing to show because its last load got no answer from the service.
    Q_PROPERTY(bool ShowErrorState READ ShowErrorState NOTIFY ShowErrorStateChanged)
    Q_PROPERTY(bool ShowLiveErrorState READ ShowLiveErrorState NOTIFY ShowLiveErrorStateChanged)
    Q_PROPERTY(QObject* ToggleLiveItemsCommand READ ToggleLiveItemsCommandObject CONSTANT)
    Q_PROPERTY(QString LiveGamesCount READ LiveGamesCount NOTIFY LiveGamesCountChanged)

public:
    using DateTimeViewModel = GamesTabDateTimeViewModel;
    using Rows = ViewModelCollection::Items;

    explicit GamesTabViewModel(QObject* parent = nullptr);
    ~GamesTabViewModel() override;

    QString Header() const override;

    std::shared_ptr<ViewModelCollection> LiveItems() const { return _liveItems; }
    QDateTime CurrentDate() const { return _currentDate; }
    DateTimeViewModel* CurrentDateViewModel() const { return _currentDateViewModel.get(); }
    bool ShowLiveGames() const { return _showLiveGames; }
    bool ShowLiveEmptyState() const { return _showLiveEmptyState; }
    bool ShowErrorState() const { return _showErrorState; }
    bool ShowLiveErrorState() const { return _showLiveErrorState; }
    // Whether the last load of the day's list, or of the live list, got no answer (no reply, a
    // failed status or an unreadable body). A failed load keeps what the list showed.
    bool DayLoadFailed() const { return _dayLoadFailed; }
    bool LiveLoadFailed() const { return _liveLoadFailed; }
    QString LiveGamesCount() const { return _liveGamesCount; }
    QString DayText() const;

    // The day chosen in the calendar becomes the tab's day (at midnight, in the zone of its current
    // day); the tab reloads when the day differs. False for an invalid day.
    Q_INVOKABLE bool ChooseDay(int year, int month, int day);
    // The tab's current day as { valid, year, month (1 to 12), day }, read in its own zone (for
    // the calendar, which knows no zones).
    Q_INVOKABLE QVariantMap CurrentDay() const;

    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadCategoriesAsync();
    QCoro::Task<> LoadLiveGamesAsync();
    QCoro::Task<std::shared_ptr<ViewModelCollection>> GetItemsForCategory(int categoryId, std::optional<QSet<int>> filteredTournamentIds);
    QCoro::Task<std::shared_ptr<ViewModelCollection>> GetPinnedLeaguesEvents(std::optional<QList<std::shared_ptr<API::Model::Category>>> categories);
    void OnLiveToggled();

signals:
    void LiveItemsChanged();
    void CurrentDateChanged();
    void DayTextChanged();
    void ShowLiveGamesChanged();
    void ShowLiveEmptyStateChanged();
    void ShowErrorStateChanged();
    void ShowLiveErrorStateChanged();
    void LiveGamesCountChanged();
    // A category was opened with its rows: the view brings it to the top of its list. Signals a
    // view handles in Connections start in lower case: Connections looks a handler's signal up by
    // the handler's name with its first letter lowered ("onGroupOpened" finds "groupOpened").
    void groupOpened(QObject* group);

protected:
    void OnActivate() override;
    void OnRefresh() override;
    void OnItemSelected(QObject* item) override;
    void OnClose() override;

private:
    QObject* LiveItemsObject() const { return _liveItems.get(); }
    QObject* CurrentDateViewModelObject() const { return _currentDateViewModel.get(); }
    QObject* ToggleLiveItemsCommandObject() const { return _toggleLiveItemsCommand.get(); }

    QCoro::Task<> LoadBothAsync();
    QCoro::Task<> LoadShownListAsync();
    QCoro::Task<> ExpandPinnedLeaguesCategory(std::shared_ptr<Items::PinnedLeaguesCategoryViewModel> group,
                                              std::optional<QList<std::shared_ptr<API::Model::Category>>> categories);
    QCoro::Task<> UpdatePinnedLeaguesCategory(std::shared_ptr<Items::PinnedLeaguesCategoryViewModel> group,
                                              QList<std::shared_ptr<API::Model::Category>> categories);
    QCoro::Task<> OpenCategory(std::shared_ptr<Items::CategoryViewModel> category);
    void ResetLiveState();
    // Empties the day's list for another day or sport.
    void ResetDayList();
    // Notes the outcome of a load; the first failure after a success tells the person.
    void SetLoadFailed(bool& flag, bool failed);
    void TellServiceUnreachable();
    // A part of the day's list (the pinned leagues' matches) got no answer.
    void MarkDayListUnanswered();
    void UpdateOpenPinnedLeagues();
    void UpdateEmptyStates();
    // The base's StaleSince: while the last load of the shown list got no answer and the list still
    // shows the rows of an earlier one, the clock time ("10:42") of that earlier load.
    void UpdateStaleSince();
    void UpdateLiveGamesCount();
    void CurrentDateViewModelOnDateChanged(const QDateTime& date);
    void OnSportChanged(QObject* sender, Services::SportChangedEventArgs* args);
    void SetLiveItems(std::shared_ptr<ViewModelCollection> items);
    void SetShowLiveGames(bool value);
    void SetShowLiveEmptyState(bool value);
    void SetShowErrorState(bool value);
    void SetShowLiveErrorState(bool value);
    void SetLiveGamesCount(const QString& value);
    void SetCurrentDate(const QDateTime& value);
    QDateTime Today() const;
    QString SportSlug() const;
    QSet<int> PinnedTournamentIds() const;

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Services::ISportService> _sportService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<ViewModelCollection> _liveItems;
    QDateTime _currentDate;
    std::unique_ptr<DateTimeViewModel> _currentDateViewModel;
    QMetaObject::Connection _dateChanged;
    // Reaches the tab from a language change until the tab goes (cleared in the destructor).
    std::shared_ptr<std::atomic<GamesTabViewModel*>> _languageLink;
    int _languageSubscription = 0;
    bool _showLiveGames = false;
    bool _showLiveEmptyState = false;
    bool _showErrorState = false;
    bool _showLiveErrorState = false;
    bool _dayLoadFailed = false;
    bool _liveLoadFailed = false;
    // When the day's list and the live list last got an answer (the application's local clock).
    QDateTime _dayLoadedAt;
    QDateTime _liveLoadedAt;
    std::unique_ptr<Infrastructure::RelayCommand<>> _toggleLiveItemsCommand;
    QString _liveGamesCount;
    bool _liveGamesLoading = false;
    // Moves on with every change of sport or day; loads started before drop their results.
    quint64 _listGeneration = 0;
};

} // namespace Qorvalynx::ViewModels::Tabs
