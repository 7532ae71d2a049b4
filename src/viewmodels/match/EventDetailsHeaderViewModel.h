#pragma once

#include "api/model/Event.h"
#include "api/model/StatusTime.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// The head of the details tab: the teams, the competition line, the score with its colours, the
// status text (a running clock for live football, moved on by the tab's one-second timer), the start
// date and time, a tennis winner by walkover or retirement and the two-leg information.
class EventDetailsHeaderViewModel : public ModelWrapper<API::Model::Event>,
                                    public Infrastructure::IHandle<Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, HomeTeam)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, AwayTeam)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, HomeSubTeam1)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, HomeSubTeam2)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, AwaySubTeam1)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, AwaySubTeam2)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, SubTeamsVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FollowButtonsVisibility)
    QORV_PROPERTY(QString, TournamentDetailsName)
    QORV_PROPERTY(bool, IsNotStarted)
    QORV_PROPERTY(QString, HomeScore)
    QORV_PROPERTY(QString, AwayScore)
    QORV_PROPERTY(QString, HalftimeScore)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HomeScoreForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, AwayScoreForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HyphenForeground)
    QORV_PROPERTY(QString, StatusDescription)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, StatusDescriptionForeground)
    QORV_PROPERTY(QDateTime, StartDateTime)
    QORV_PROPERTY(QString, StartDate)
    QORV_PROPERTY(QString, StartTime)
    QORV_PROPERTY(bool, ResultAvailable)
    QORV_PROPERTY(bool, WinnerSpecified)
    QORV_PROPERTY(QString, SpecifiedWinnerText)
    QORV_PROPERTY(bool, HasAggregatedScore)
    QORV_PROPERTY(QString, HomeAggregatedScore)
    QORV_PROPERTY(QString, AwayAggregatedScore)
    QORV_PROPERTY(bool, HasFirstLegInfo)
    QORV_PROPERTY(QString, FirstLegScore)
    QORV_PROPERTY(bool, HasAggregatedScoreOrFirstLeg)
    QORV_PROPERTY(bool, IsLive)
    QORV_PROPERTY(bool, IsHomeTeamAggregatedWinner)
    QORV_PROPERTY(bool, IsAwayTeamAggregatedWinner)
    Q_PROPERTY(QObject* NavigateToFirstLegCommand READ NavigateToFirstLegCommandObject NOTIFY NavigateToFirstLegCommandChanged)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit EventDetailsHeaderViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;

    // The match as last handed over. The wrapped Model keeps the first record of the match (an
    // event equal by id does not replace it), so the clock and the tab read this one, which every
    // update replaces.
    std::shared_ptr<API::Model::Event> CurrentEvent() const { return _event; }

    // Moves the running clock of a live football match on; announces StatusDescription even when
    // the text did not change.
    void UpdateStatusTime();

    // The clock text of a running period: "23:07", or after the period's end "45'+ 1:23" while the
    // added time lasts and "45'+" afterwards.
    static QString CreateStatusFromStatusTime(const API::Model::StatusTime& statusTime);

    // A new command on every read.
    std::shared_ptr<Infrastructure::ICommand> NavigateToFirstLegCommand();
    void NavigateToFirstLeg();

    void Handle(const Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

signals:
    void NavigateToFirstLegCommandChanged();

private:
    QObject* NavigateToFirstLegCommandObject();
    void ComputeStatusDescription(const API::Model::Event& event);

    std::shared_ptr<API::Model::Event> _event;
    std::shared_ptr<Infrastructure::ICommand> _lastFirstLegCommand;
};

} // namespace Qorvalynx::ViewModels::Items
