#pragma once

#include "api/model/HeatmapLocationList.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/common/PlayerViewModel.h"

#include <QPointF>
#include <QVariantList>

namespace Qorvalynx::ViewModels::Items {

// Where one player touched the ball in one match, with the side he played for (the away side's
// picture is mirrored and its attack arrow turned). Context: the HeatmapLocationList and the
// PlayerViewModel::MatchSide, both by type. Update takes over the points of a fresh instance.
class EventPlayerHeatMapViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantList HeatMapLocations READ HeatMapLocationPoints NOTIFY HeatMapLocationsChanged)
    Q_PROPERTY(int MatchSide READ MatchSideValue NOTIFY MatchSideChanged)

public:
    using LocationsPtr = std::shared_ptr<API::Model::HeatmapLocationList>;

    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

    LocationsPtr HeatMapLocations() const { return _locations; }
    PlayerViewModel::MatchSide MatchSide() const { return _matchSide; }
    bool IsMirrored() const { return _matchSide == PlayerViewModel::MatchSide::Away; }

signals:
    void HeatMapLocationsChanged();
    void MatchSideChanged();

private:
    QVariantList HeatMapLocationPoints() const;
    int MatchSideValue() const { return static_cast<int>(_matchSide); }

    LocationsPtr _locations;
    PlayerViewModel::MatchSide _matchSide = PlayerViewModel::MatchSide::None;
};

} // namespace Qorvalynx::ViewModels::Items
