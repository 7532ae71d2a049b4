#pragma once

#include "api/model/Player.h"
#include "api/model/Team.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/Visibility.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "viewmodels/common/EventViewModelBase.h"

#include <QPointer>

#include <memory>

namespace Qorvalynx::API {
class IDataService;
}
namespace Qorvalynx::Services {
class ILiveChangesService;
}
namespace Qorvalynx::Infrastructure {
class IClock;
}

namespace Qorvalynx::ViewModels::Items {

// The row of one match in every list of matches. It turns the wrapped Event into display-ready
// texts, brushes and visibilities: names, score, the upper and lower status texts (start time or
// date, live clock, localized status), highlights of recent live changes, red cards, the current
// set, game points and serve, the cricket batting side, a win/draw/loss badge on a team's match
// list and a player's rating on a player's match list.
//
// Built from a ModelWrapperContext over the Event that carries an ApplicationContext (by type) and
// may carry a Team named "Team"; usually on a worker while a list is built.
class EventViewModel : public Qorvalynx::ViewModels::Items::EventViewModelBase
{
    Q_OBJECT
    using TeamPtr = std::shared_ptr<API::Model::Team>;
    QORV_PROPERTY(TeamPtr, Team)
    QORV_PROPERTY(Contexts::ApplicationContext, ApplicationContext)
    QORV_PROPERTY(QString, HomeTeamName)
    QORV_PROPERTY(QString, AwayTeamName)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HomeTeamForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, AwayTeamForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FootballTeamNameVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, NonFootballTeamNameVisibility)
    QORV_PROPERTY(QString, HomeScore)
    QORV_PROPERTY(QString, AwayScore)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HomeScoreForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, AwayScoreForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, HomeTeamAggregatedImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, AwayTeamAggregatedImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, HomeTeamRedCardVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, AwayTeamRedCardVisibility)
    QORV_PROPERTY(QString, HomeTeamRedCardMultiplier)
    QORV_PROPERTY(QString, AwayTeamRedCardMultiplier)
    QORV_PROPERTY(QString, UpperStatus)
    QORV_PROPERTY(QString, LowerStatus)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, LowerStatusForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, PeriodScoreVisibility)
    QORV_PROPERTY(QString, HomeTeamCurrentSetScore)
    QORV_PROPERTY(QString, AwayTeamCurrentSetScore)
    QORV_PROPERTY(QString, HomeGameScore)
    QORV_PROPERTY(QString, AwayGameScore)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, GameScoreVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, HomeServeImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, AwayServeImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, CurrentBattingImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, HomeCricketBattingImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, AwayCricketBattingImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, StatisticsIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, HighlightsIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, StatusDescriptionHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HomeTeamHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, AwayTeamHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HomeScoreHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, AwayScoreHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HomeGameScoreHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, AwayGameScoreHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HomePeriodScoreHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, AwayPeriodScoreHighlight)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, WdlInfoVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, WDLInfoFill)
    QORV_PROPERTY(QString, WDLInfoText)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FavoritesButtonVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, PlayerRatingButtonVisibility)
    QORV_PROPERTY(QString, PlayerRating)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, PlayerRatingBackground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, PlayerRatingForeground)
    Q_PROPERTY(QObject* PlayerRatingCommand READ PlayerRatingCommand NOTIFY PlayerRatingCommandChanged)

public:
    using EventViewModelBase::Initialize;
    using EventViewModelBase::UpdateCore;

    explicit EventViewModel(QObject* parent = nullptr);
    ~EventViewModel() override;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;
    // The same bindable values; rows that show a player's rating (held outside the values) never
    // claim so.
    bool HasSameValuesAs(const ViewModel& newItem) const override;
    // The values (texts, brushes, marks, the team record) and the records are plain data.
    void ReleaseData(ReleasedData& into) override;

    // On a player's match list: shows the player's rating in this match (or "N/A") in place of
    // the favourites button and the win/draw/loss badge. Only in the PlayerMatches context.
    void SetPlayerMatchInfo(const std::shared_ptr<API::Model::Player>& player);

    // The live clock text of a running match ("45'", "45'+", on the event page "44:10").
    QString CreateStatusFromStatusTime(const API::Model::StatusTime& statusTime) const;

    // Moves the running clock of a live football match on to now (a header shows it to the second).
    Q_INVOKABLE void UpdateStatusTime();

    QObject* PlayerRatingCommand() const { return _playerRatingCommand; }

signals:
    void PlayerRatingCommandChanged();

private:
    void SetPlayerRatingCommand(QObject* command);
    QObject* RatingNotAvailableCommand();
    qint64 ServerNow() const;
    QDateTime LocalNow() const;

    void SetTeamNames(const API::Model::Event& event);
    void SetScore(API::Model::Event& event);
    void SetScoreColors(const API::Model::Event& event);
    void SetPeriodScore(const API::Model::Event& event);
    void SetRedCards(const API::Model::Event& event);
    void SetLiveChanges(const API::Model::Event& event);
    void SetWinDrawLoss(const API::Model::Event& event);
    void SetStatusTexts(const API::Model::Event& event);
    void SetIndicators(const API::Model::Event& event);
    void SetCricketBattingSide(const API::Model::Event& event);

    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Services::ILiveChangesService> _liveChangesService;
    std::shared_ptr<Infrastructure::IClock> _clock;
    // Either the rating item's command (kept alive by _playerRating) or the row's own command
    // that tells that no rating exists.
    QPointer<QObject> _playerRatingCommand;
    std::shared_ptr<QObject> _playerRating;
    std::unique_ptr<Infrastructure::RelayCommand<>> _ratingNotAvailableCommand;
};

} // namespace Qorvalynx::ViewModels::Items
