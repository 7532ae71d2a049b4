#pragma once

#include "api/client/DataServiceTypes.h"
#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/Incident.h"
#include "api/model/PointByPointSet.h"
#include "api/model/Sport.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/ITimer.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/BaseballInningsTableViewModel.h"
#include "viewmodels/match/CricketResultTableViewModel.h"
#include "viewmodels/match/EventDetailsHeaderViewModel.h"
#include "viewmodels/match/EventInfoViewModel.h"
#include "viewmodels/match/LiveFormViewModel.h"
#include "viewmodels/match/ScoreGraphViewModel.h"
#include "viewmodels/match/ResultTableViewModel.h"
#include "viewmodels/match/TennisStatisticsViewModel.h"
#include "viewmodels/match/VoteViewModel.h"
#include "viewmodels/match/odds/OddsViewModel.h"
#include "viewmodels/match/DetailsTabActivationParameters.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace Qorvalynx::API {
class IDataService;
}
namespace Qorvalynx::Infrastructure {
class IViewModelFactory;
}
namespace Qorvalynx::Settings {
class IApplicationSettings;
}

namespace Qorvalynx::ViewModels::Tabs {

// The first tab of the event page, and the one that loads the match: it asks for the match's
// details, publishes them (the page then chooses its tabs and hands the match to the others), and
// fills its own sections. It runs the one-second timer of the header's clock while a live football
// match is shown.
class DetailsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                            public Infrastructure::IHandle<std::shared_ptr<API::Model::Event>>,
                            public Infrastructure::IHandle<DetailsTabActivationParameters>,
                            public Infrastructure::IHandle<Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::EventDetailsHeaderViewModel, EventHeader)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::ResultTableViewModel, ResultTable)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::CricketResultTableViewModel, CricketResultTable)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::BaseballInningsTableViewModel, BaseballResultTable)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TennisStatisticsViewModel, TennisStatistics)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::VoteViewModel, Vote)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::OddsViewModel, Odds)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::EventInfoViewModel, EventInfo)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::LiveFormViewModel, LiveForm)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::ScoreGraphViewModel, ScoreGraph)
    QORV_PROPERTY(bool, IsCoverageInfoMessageVisible)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility PlayerRatingInfoVisibility READ PlayerRatingInfoVisibility NOTIFY PlayerRatingInfoVisibilityChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility IsPlayerRatingsNotAvailableMessageVisibility READ IsPlayerRatingsNotAvailableMessageVisibility NOTIFY IsPlayerRatingsNotAvailableMessageVisibilityChanged)
    Q_PROPERTY(QObject* PlayerRatingInfoCommand READ PlayerRatingInfoCommandObject NOTIFY PlayerRatingInfoCommandChanged)
    Q_PROPERTY(QObject* NavigateToChatCommand READ NavigateToChatCommandObject CONSTANT)

public:
    using ActivationParameters = DetailsTabActivationParameters;

    explicit DetailsTabViewModel(QObject* parent = nullptr);
    ~DetailsTabViewModel() override;

    QString Header() const override;

    Visibility PlayerRatingInfoVisibility() const { return _playerRatingInfoVisibility; }
    Visibility IsPlayerRatingsNotAvailableMessageVisibility() const { return _playerRatingsNotAvailableVisibility; }

    static inline const QString ChatSocketSettingKey = QStringLiteral("ChatSocket");

    // The floating chat button: opens the match's chat when the chat is switched on ("ChatSocket"),
    // otherwise tells that it is not available; nothing before the match is known.
    Infrastructure::RelayCommand<>* NavigateToChatCommand() const { return _navigateToChatCommand.get(); }
    void NavigateToChat();

    // A new command on every read; it opens the line-ups tab of the page.
    std::shared_ptr<Infrastructure::ICommand> PlayerRatingInfoCommand();

    void Handle(const std::shared_ptr<API::Model::Event>& event) override;
    void Handle(const DetailsTabActivationParameters& parameters) override;
    void Handle(const Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadEventDetails();
    QCoro::Task<> LoadIncidents();
    QCoro::Task<> LoadPointByPointIncidents();
    QCoro::Task<> LoadTennisStatistics();
    QCoro::Task<> LoadOdds();
    QCoro::Task<> LoadLiveForm();
    QCoro::Task<> LoadScoreGraph();

    // The incident rows in the service's order, each of its class's kind; unknown classes are skipped.
    std::shared_ptr<ViewModelCollection> CreateIncidentViewModelCollection(
        const std::optional<QList<std::shared_ptr<API::Model::Incident>>>& incidents,
        const std::shared_ptr<API::Model::Sport>& sport) const;

    // The list of a tennis match point by point: each set's header followed by its games.
    std::shared_ptr<ViewModelCollection> CreatePointByPointIncidentViewModelCollection(
        const std::optional<QList<std::shared_ptr<API::Model::PointByPointSet>>>& sets) const;

    // The clock timer; runs only for a live football match while the tab is active.
    void StartStatusTimer();
    void StopStatusTimer();
    bool IsStatusTimerRunning() const { return _statusTimer != nullptr; }

    std::shared_ptr<API::Model::Event> CurrentEvent() const { return _event; }

signals:
    void PlayerRatingInfoVisibilityChanged();
    void IsPlayerRatingsNotAvailableMessageVisibilityChanged();
    void PlayerRatingInfoCommandChanged();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClose() override;
    void OnRefresh() override;
    void OnShare() override;

private:
    QCoro::Task<> LoadFromActivationParameters();
    QCoro::Task<> LoadOnFirstActivation();
    QCoro::Task<> RefreshDetails();
    void StartGraphLoads();
    // The list takes the new items over in place, or becomes them when it has none yet.
    QCoro::Task<> TakeItems(std::shared_ptr<ViewModelCollection> items);
    // Builds the graph of the match the flag names (or drops it when the match has none), loads its
    // points and drops it again when it has none. Whether a graph is shown afterwards (false when
    // the tab went away).
    template<typename Graph>
    QCoro::Task<bool> LoadGraph(bool API::Model::Event::*available, std::shared_ptr<Graph> (DetailsTabViewModel::*shown)() const,
                                void (DetailsTabViewModel::*set)(const std::shared_ptr<Graph>&), bool (*hasPoints)(const Graph&));
    void StatusTimerOnTick();
    void UpdatePlayerRatingsInfoViewVisibilites();
    QObject* PlayerRatingInfoCommandObject();
    QObject* NavigateToChatCommandObject() const { return _navigateToChatCommand.get(); }

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    std::shared_ptr<Infrastructure::ITimerFactory> _timerFactory;

    std::shared_ptr<API::Model::Event> _event;
    std::unique_ptr<Infrastructure::ITimer> _statusTimer;
    bool _messageReceived = false;
    bool _loadingFromActivationParams = false;
    std::optional<QCoro::Task<API::RecordOf<API::Model::EventDetails>>> _eventDetailsTask;
    QString _eventId;
    Visibility _playerRatingInfoVisibility = Visibility::Collapsed;
    Visibility _playerRatingsNotAvailableVisibility = Visibility::Collapsed;
    std::shared_ptr<Infrastructure::ICommand> _lastPlayerRatingInfoCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _navigateToChatCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
