/*
 * Fills the row of one shoot-out penalty, either from an incident or from another such row. Both
 * paths run the base class first and stop early when there is nothing to read.
 */
#include "viewmodels/items/incidents/PenaltyTakerIncidentViewModel.h"

#include "localization/Strings.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

const QString PenaltyTakerIncidentViewModel::PenaltyTakerIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_penalty_taker.png"_s;

void PenaltyTakerIncidentViewModel::Initialize(const ContextPtr& context)
{
    IncidentViewModel::Initialize(context);
    const auto incident = context ? context->Model : nullptr;
    if (!incident)
        return;
    SetIsHomeIncident(IsHomeSide(incident->ScoringTeam));
    SetIsAwayIncident(IsAwaySide(incident->ScoringTeam));
    SetPlayer(CreatePlayerItem(incident->Player, incident->ScoringTeam));
    // Has to follow SetPlayer, since the test reads Player(); with no player the general penalty
    // text stands in.
    SetMainText(Player() ? PlayerName() : Localization::Strings::IncidentsPenalty());
    SetImageUri(PenaltyTakerIncidentImageUri);
}

void PenaltyTakerIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* baseOther)
{
    IncidentViewModel::UpdateCore(baseOther);
    // The cast gives null for a null argument or another kind of incident, and then only the base
    // part has been updated.
    auto* o = dynamic_cast<PenaltyTakerIncidentViewModel*>(baseOther);
    if (!o)
        return;
    SetPlayer(o->Player());
    SetMainText(o->MainText());
    SetIsHomeIncident(o->IsHomeIncident());
    SetIsAwayIncident(o->IsAwayIncident());
    SetImageUri(o->ImageUri());
}

} // namespace Qorvalynx::ViewModels::Items
