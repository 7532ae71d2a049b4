#pragma once

#include "api/model/Player.h"
#include "api/model/PlayerRating.h"
#include "api/model/PlayerRatingList.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels::Items {

class TeamViewModel;

// The rating of one player in one match: date, rating text and number, the colour band of the
// rating, and commands that open the player's statistics in that match and show the opponent's
// name. Built from a rating whose context carries the Player by type.
class PlayerRatingViewModel : public ModelWrapper<API::Model::PlayerRating>
{
    Q_OBJECT
    QORV_PROPERTY(std::shared_ptr<API::Model::Player>, Player)
    Q_PROPERTY(QString EventDateString READ EventDateString NOTIFY EventDateStringChanged)
    Q_PROPERTY(QString Rating READ Rating NOTIFY RatingChanged)
    Q_PROPERTY(double RatingValue READ RatingValue NOTIFY RatingValueChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush RatingBackground READ RatingBackground NOTIFY RatingBackgroundChanged)
    Q_PROPERTY(QObject* OpenStatisticsCommand READ OpenStatisticsCommandObject CONSTANT)
    Q_PROPERTY(QObject* ShowTeamNameInfoBoxCommand READ ShowTeamNameInfoBoxCommandObject CONSTANT)
    Q_PROPERTY(QObject* Opponent READ OpponentObject NOTIFY OpponentChanged)

public:
    PlayerRatingViewModel();
    ~PlayerRatingViewModel() override;

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    QString EventDateString() const { return _eventDateString; }
    QString Rating() const { return _rating; }
    double RatingValue() const { return _ratingValue; }
    Brush RatingBackground() const { return _ratingBackground; }
    Infrastructure::RelayCommand<>* OpenStatisticsCommand() const { return _openStatisticsCommand.get(); }
    Infrastructure::RelayCommand<>* ShowTeamNameInfoBoxCommand() const { return _showTeamNameInfoBoxCommand.get(); }
    // The opposing team's item; none when the rating names no opponent.
    std::shared_ptr<TeamViewModel> Opponent() const { return _opponent; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::PlayerRating>* other) override;

    // The rating text as a number (floating-point syntax, invariant culture); 0 when it does not parse.
    static double ParseRating(const QString& rating);
    // The colour band of a rating: 9.0 and above, from 8.0, 7.0, 6.5, 6.0, above 0, else not available.
    static Brush DetermineRatingBackground(double rating);

signals:
    void EventDateStringChanged();
    void RatingChanged();
    void RatingValueChanged();
    void RatingBackgroundChanged();
    void OpponentChanged();

private:
    QObject* OpenStatisticsCommandObject() const { return _openStatisticsCommand.get(); }
    QObject* ShowTeamNameInfoBoxCommandObject() const { return _showTeamNameInfoBoxCommand.get(); }
    QObject* OpponentObject() const;
    void OpenStatistics();
    void ShowTeamNameInfoBox();

    std::shared_ptr<TeamViewModel> _opponent;

    QString _eventDateString;
    QString _rating;
    double _ratingValue = 0;
    Brush _ratingBackground;
    std::unique_ptr<Infrastructure::RelayCommand<>> _openStatisticsCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _showTeamNameInfoBoxCommand;
};

} // namespace Qorvalynx::ViewModels::Items
