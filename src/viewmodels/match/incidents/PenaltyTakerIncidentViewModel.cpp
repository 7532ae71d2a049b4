/*
 * Fills a shoot-out row with side, player and one fixed picture. It reads neither the outcome nor
 * a description, and leaves the second text alone.
 */
#include "viewmodels/match/incidents/PenaltyTakerIncidentViewModel.h"

#include "localization/Strings.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

const QString PenaltyTakerIncidentViewModel::PenaltyTakerIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_penalty_taker.png"_s;

void PenaltyTakerIncidentViewModel::Initialize(const ContextPtr& context)
{
    SideIncidentViewModel::Initialize(context);
    const auto incident = context ? context->Model : nullptr;
    if (!incident)
        return;
    SetSide(incident->ScoringTeam);
    SetPlayer(CreatePlayerItem(incident->Player, incident->ScoringTeam));
    // Needs the player set above; without one the row shows the general penalty text.
    SetMainText(Player() ? PlayerName() : Localization::Strings::IncidentsPenalty());
    SetImageUri(PenaltyTakerIncidentImageUri);
}

void PenaltyTakerIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* baseOther)
{
    SideIncidentViewModel::UpdateCore(baseOther);
    // The base's update does not cover the player, so it is taken from the other row here.
    if (auto* o = dynamic_cast<PenaltyTakerIncidentViewModel*>(baseOther))
        SetPlayer(o->Player());
}

} // namespace Qorvalynx::ViewModels::Items
