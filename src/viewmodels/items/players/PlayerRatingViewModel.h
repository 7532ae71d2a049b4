#pragma once

#include "api/model/Player.h"
#include "api/model/PlayerRating.h"
#include "api/model/PlayerRatingList.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels::Items {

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

private:
    QObject* OpenStatisticsCommandObject() const { return _openStatisticsCommand.get(); }
    void OpenStatistics();

    QString _eventDateString;
    QString _rating;
    double _ratingValue = 0;
    Brush _ratingBackground;
    std::unique_ptr<Infrastructure::RelayCommand<>> _openStatisticsCommand;
};

// A player's last match ratings in one competition season with their average, drawn as one bar
// per match and an average line. Built from the ratings list whose context carries the Player and
// the average rating (a double) by type.
class PlayerRatingListViewModel : public ModelWrapper<API::Model::PlayerRatingList>
{
    Q_OBJECT
    QORV_PROPERTY(std::shared_ptr<API::Model::Player>, Player)
    QORV_PROPERTY(double, AverageRating)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, AverageRatingBrush)
    Q_PROPERTY(QObject* Ratings READ RatingsObject NOTIFY RatingsChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    std::shared_ptr<ViewModelCollection> Ratings() const { return _ratings; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::PlayerRatingList>* other) override;

signals:
    void RatingsChanged();

private:
    QObject* RatingsObject() const { return _ratings.get(); }

    std::shared_ptr<ViewModelCollection> _ratings;
};

} // namespace Qorvalynx::ViewModels::Items
