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
