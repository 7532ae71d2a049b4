/*
 * Fills the penalty row: side and player from the scoring team, the player's name or a fixed text,
 * a picture by the Missed field and the localized description.
 */
#include "viewmodels/match/incidents/PenaltyIncidentViewModel.h"

#include "localization/LookupTables.h"
#include "localization/Strings.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

const QString PenaltyIncidentViewModel::PenaltyIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_penalty.png"_s;
const QString PenaltyIncidentViewModel::MissedPenaltyIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_missed_penalty.png"_s;

void PenaltyIncidentViewModel::Initialize(const ContextPtr& context)
{
    SideIncidentViewModel::Initialize(context);
    const auto incident = context ? context->Model : nullptr;
    if (!incident)
        return;
    SetSide(incident->ScoringTeam);
    // Comes before the main text, which depends on whether there is a player.
    SetPlayer(CreatePlayerItem(incident->Player, incident->ScoringTeam));
    SetMainText(Player() ? PlayerName() : Localization::Strings::IncidentsPenaltyMissed());
    // Only the value 1 selects the missed picture; any other number gets the plain one.
    SetImageUri(incident->Missed == 1 ? MissedPenaltyIncidentImageUri : PenaltyIncidentImageUri);
    // Trimming serves the test alone: a description of blanks gives a null second text, any other
    // goes to the lookup as received.
    SetSubText(incident->Description.trimmed().isEmpty()
                   ? QString()
                   : Localization::StringResources::LocalizedPenaltyIncidentDescriptions().Get(incident->Description));
}

void PenaltyIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* baseOther)
{
    SideIncidentViewModel::UpdateCore(baseOther);
    if (auto* o = dynamic_cast<PenaltyIncidentViewModel*>(baseOther))
        SetPlayer(o->Player());
}

} // namespace Qorvalynx::ViewModels::Items
