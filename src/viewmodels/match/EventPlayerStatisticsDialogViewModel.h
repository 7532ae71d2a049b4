#pragma once

#include "api/model/Event.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/Player.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/match/EventPlayerHeatMapViewModel.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}
namespace Qorvalynx::Services {
class IShareService;
}

namespace Qorvalynx::ViewModels::Dialogs {

using MatchSide = Items::PlayerViewModel::MatchSide;

// One player's performance in one match: name, picture, rating badge, heat map and the match
// statistics grouped as delivered, or an empty state that depends on the match status. Opened
// from a match (the primary button leads to the player's page) or from a player's page (it leads
// to the match).
class EventPlayerStatisticsDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* Statistics READ StatisticsObject NOTIFY StatisticsChanged)
    Q_PROPERTY(QString PlayerName READ PlayerName NOTIFY PlayerNameChanged)
    Q_PROPERTY(QString PlayerImageUrl READ PlayerImageUrl NOTIFY PlayerImageUrlChanged)
    Q_PROPERTY(QString PlayerRating READ PlayerRating NOTIFY PlayerRatingChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush PlayerRatingForeground READ PlayerRatingForeground NOTIFY PlayerRatingForegroundChanged)
    Q_PROPERTY(QString EmptyStateSubtitle READ EmptyStateSubtitle NOTIFY EmptyStateSubtitleChanged)
    Q_PROPERTY(bool CanNavigateToPlayerDetails READ CanNavigateToPlayerDetails NOTIFY CanNavigateToPlayerDetailsChanged)
    Q_PROPERTY(bool CanNavigateToEventDetails READ CanNavigateToEventDetails NOTIFY CanNavigateToEventDetailsChanged)
    Q_PROPERTY(QString PrimaryButtonText READ PrimaryButtonText NOTIFY PrimaryButtonTextChanged)
    Q_PROPERTY(QObject* PrimaryButtonCommand READ PrimaryButtonCommandObject NOTIFY PrimaryButtonCommandChanged)
    Q_PROPERTY(QObject* HeatMap READ HeatMapObject NOTIFY HeatMapChanged)
    QORV_PROPERTY(bool, IsLoaded)
    QORV_PROPERTY(bool, ShowEmptyState)

public:
    using EventPtr = std::shared_ptr<API::Model::Event>;
    using PlayerPtr = std::shared_ptr<API::Model::Player>;
    using CommandPtr = std::shared_ptr<Infrastructure::RelayCommand<>>;

    struct EventDetailsActivationParameter
    {
        EventPtr Event;
        PlayerPtr Player;
        Dialogs::MatchSide MatchSide = Dialogs::MatchSide::None;
    };

    struct PlayerDetailsActivationParameter
    {
        int EventId = 0;
        PlayerPtr Player;
        Dialogs::MatchSide MatchSide = Dialogs::MatchSide::None;
    };

    // A heat map is shown only with more locations than this.
    static constexpr int MinHeatmapLocationCount = 5;

    explicit EventPlayerStatisticsDialogViewModel(QObject* parent = nullptr);

    // The colour band of a match rating: 9.0, 8.0, 7.0, 6.5 and 6.0 and above, above 0, else not
    // available (0, negative, not a number). Shared by every list that shows a player's rating.
    static ViewModels::Brush DetermineRatingBackground(double rating);
    // A rating as the service writes it, read with the invariant culture (surrounding white space,
    // a sign, a decimal point and an exponent allowed); 0 when it does not read.
    static double ParseRating(const QString& rating);

    // Opened from a match: loads, then IsLoaded. A null parameter does nothing.
    QCoro::Task<> SetActivationParameter(const std::shared_ptr<EventDetailsActivationParameter>& parameter);
    // Opened from a player's page.
    QCoro::Task<> SetActivationParameter(const std::shared_ptr<PlayerDetailsActivationParameter>& parameter);

    // Shares a picture of the dialog's view element with the player's name.
    QCoro::Task<> ShareView(QObject* element);

    EventPtr Event() const { return _event; }
    PlayerPtr Player() const { return _player; }
    std::shared_ptr<ViewModelCollection> Statistics() const { return _statistics; }
    QString PlayerName() const { return _playerName; }
    QString PlayerImageUrl() const { return _playerImageUrl; }
    QString PlayerRating() const { return _playerRating; }
    ViewModels::Brush PlayerRatingForeground() const { return _playerRatingForeground; }
    // The heat-map locations of the player, kept once more than MinHeatmapLocationCount arrived,
    // and the heat-map item built from them with the player's side.
    std::shared_ptr<API::Model::HeatmapLocationList> HeatMapLocations() const { return _heatMapLocations; }
    std::shared_ptr<Items::EventPlayerHeatMapViewModel> HeatMap() const { return _heatMap; }
    QString EmptyStateSubtitle() const { return _emptyStateSubtitle; }
    bool CanNavigateToPlayerDetails() const { return _canNavigateToPlayerDetails; }
    bool CanNavigateToEventDetails() const { return _canNavigateToEventDetails; }
    QString PrimaryButtonText() const { return _primaryButtonText; }
    CommandPtr PrimaryButtonCommand() const { return _primaryButtonCommand; }

    // New command objects on every read; always executable.
    CommandPtr NavigateToPlayerDetailsCommand();
    CommandPtr NavigateToEventDetailsCommand();

    void UpdateEmptyStates();

signals:
    void StatisticsChanged();
    void PlayerNameChanged();
    void PlayerImageUrlChanged();
    void PlayerRatingChanged();
    void PlayerRatingForegroundChanged();
    void EmptyStateSubtitleChanged();
    void CanNavigateToPlayerDetailsChanged();
    void CanNavigateToEventDetailsChanged();
    void PrimaryButtonTextChanged();
    void PrimaryButtonCommandChanged();
    void HeatMapChanged();

private:
    QObject* StatisticsObject() const { return _statistics.get(); }
    QObject* PrimaryButtonCommandObject() const { return _primaryButtonCommand.get(); }
    QObject* HeatMapObject() const { return _heatMap.get(); }

    QCoro::Task<> LoadEventPlayerStatistics();
    void NavigateToPlayerDetails();
    void NavigateToEventDetails();

    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Services::IShareService> _shareService;

    QString _eventId;
    QString _playerId;
    MatchSide _matchSide = MatchSide::None;
    EventPtr _event;
    PlayerPtr _player;
    std::shared_ptr<ViewModelCollection> _statistics;
    QString _playerName;
    QString _playerImageUrl;
    QString _playerRating;
    ViewModels::Brush _playerRatingForeground;
    std::shared_ptr<API::Model::HeatmapLocationList> _heatMapLocations;
    std::shared_ptr<Items::EventPlayerHeatMapViewModel> _heatMap;
    QString _emptyStateSubtitle;
    bool _canNavigateToPlayerDetails = false;
    bool _canNavigateToEventDetails = false;
    QString _primaryButtonText;
    CommandPtr _primaryButtonCommand;
};

} // namespace Qorvalynx::ViewModels::Dialogs
