/*
 * Carries one player's heat-map locations and side from a typed context to the view. UpdateCore
 * copies both from a newer instance, so a bound object can stay in place while its data changes.
 */
#include "viewmodels/match/EventPlayerHeatMapViewModel.h"

#include "api/model/HeatmapLocation.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

void EventPlayerHeatMapViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    if (!context)
        return;
    _locations = context->GetPropertyOfTypeOrDefault<LocationsPtr>(nullptr);
    _matchSide = context->GetPropertyOfTypeOrDefault<PlayerViewModel::MatchSide>(PlayerViewModel::MatchSide::None);
}

void EventPlayerHeatMapViewModel::UpdateCore(ViewModel* other)
{
    auto* map = dynamic_cast<EventPlayerHeatMapViewModel*>(other);
    if (!map)
        return;
    // The list is shared with the other instance, not copied, and is announced even when the
    // pointer is the same; the side is announced only when it differs.
    _locations = map->_locations;
    NotifyOfPropertyChange(u"HeatMapLocations"_s);
    if (_matchSide != map->_matchSide) {
        _matchSide = map->_matchSide;
        NotifyOfPropertyChange(u"MatchSide"_s);
    }
}

QVariantList EventPlayerHeatMapViewModel::HeatMapLocationPoints() const
{
    QVariantList points;
    if (!_locations)
        return points;
    // Null entries are skipped, so there can be fewer points than locations.
    for (const auto& location : *_locations) {
        if (location)
            points.append(QPointF(location->X, location->Y));
    }
    return points;
}

} // namespace Qorvalynx::ViewModels::Items
