#pragma once

#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/services/DisableNotificationsPeriod.h"
#include "viewmodels/home/HomeListRules.h"

#include <QDateTime>
#include <QPointer>

#include <functional>

namespace Qorvalynx::Services {
class DisableNotificationsHelper;
}

namespace Qorvalynx::ViewModels::Tabs {

// The home tab of the followed matches, day by day under date headers, the coming days first; the
// previous days (up to a week) unfold above them. Offers removing finished matches, muting push
// notifications for a while and the ways to the favourites editor and the notification settings.
class FavoritesTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                              public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_PROPERTY(bool, ShowEmptyState2)
    QORV_PROPERTY(bool, IsPreviousDaysHeaderVisible)
    QORV_PROPERTY(bool, IsShowingPreviousDays)
    QORV_PROPERTY(QString, PreviousDaysHeaderText)
    QORV_PROPERTY(bool, RemoveFinishedIsEnabled)
    Q_PROPERTY(bool NotificationsButtonState READ NotificationsButtonState NOTIFY NotificationsButtonStateChanged)
    Q_PROPERTY(QObject* PrevoiusDaysHeaderCommand READ PrevoiusDaysHeaderCommand CONSTANT)
    Q_PROPERTY(QObject* RemoveFinishedEventsCommand READ RemoveFinishedEventsCommand CONSTANT)
    Q_PROPERTY(QObject* MuteNotificationsCommand READ MuteNotificationsCommand CONSTANT)
    Q_PROPERTY(QObject* UnmuteNotificationsCommand READ UnmuteNotificationsCommand CONSTANT)
    Q_PROPERTY(QObject* NavigateToNotificationSettingsCommand READ NavigateToNotificationSettingsCommand CONSTANT)
    Q_PROPERTY(QObject* NavigateToFavoritesEditorCommand READ NavigateToFavoritesEditorCommand CONSTANT)

public:
    using Rows = ViewModelCollection::Items;

    explicit FavoritesTabViewModel(QObject* parent = nullptr);
    ~FavoritesTabViewModel() override;

    QString Header() const override;
    bool EnableRefreshIfInactive() const override { return false; }

    bool NotificationsButtonState() const;
    Services::DisableNotificationsHelper* DisableNotificationsHelper() const { return _disableNotificationsHelper.get(); }
    // The text of the muting choice "until eight" (in the morning, or in the evening).
    Q_INVOKABLE QString MuteUntilEightText() const;

    QObject* PrevoiusDaysHeaderCommand() const { return _previousDaysHeaderCommand.get(); }
    QObject* RemoveFinishedEventsCommand() const { return _removeFinishedEventsCommand.get(); }
    QObject* MuteNotificationsCommand() const { return _muteNotificationsCommand.get(); }
    QObject* UnmuteNotificationsCommand() const { return _unmuteNotificationsCommand.get(); }
    QObject* NavigateToNotificationSettingsCommand() const { return _navigateToNotificationSettingsCommand.get(); }
    QObject* NavigateToFavoritesEditorCommand() const { return _navigateToFavoritesEditorCommand.get(); }

    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadFavorites();
    QCoro::Task<> LoadPreviousDays();
    void TogglePreviousDays();
    void RemoveFinishedEvents();
    Rows CreateItemViewModels(const QList<Other::HomeListRules::DayGroup>& groups) const;

signals:
    void NotificationsButtonStateChanged();
    // While the previous days are inserted above the list's rows, the view keeps its list still
    // (frozen) and moves it by the pixels asked, so that the rows on screen stay where they were.
    void listFreezeChanged(bool frozen);
    void scrollByRequested(double pixels);

protected:
    void OnActivate() override;
    void OnRefresh() override;
    void OnClose() override;

private:
    void UpdateRemoveFinishedCommand();
    QCoro::Task<> RemoveFinishedNow();
    QDateTime Now() const;

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<Helpers::FavoritesHelper> _favoritesHelper;
    std::shared_ptr<Services::DisableNotificationsHelper> _disableNotificationsHelper;
    std::shared_ptr<ViewModel> _groupSeparatorViewModel;
    QDateTime _lastCheckForTimeZoneOffset;
    std::unique_ptr<Infrastructure::RelayCommand<>> _previousDaysHeaderCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _removeFinishedEventsCommand;
    std::unique_ptr<Infrastructure::RelayCommand<int>> _muteNotificationsCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _unmuteNotificationsCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _navigateToNotificationSettingsCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _navigateToFavoritesEditorCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
