/*
 * Turns a substitution incident into the image, the two text lines, the side and the incoming
 * player that a match view shows. Initialize() fills them from the context's model, and
 * UpdateCore() takes over the incoming player from another view model of the same kind.
 */
#include "viewmodels/match/incidents/SubstitutionIncidentViewModel.h"

#include "localization/Strings.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

const QString SubstitutionIncidentViewModel::SubstitutionIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_substitution_in.png"_s;
const QString SubstitutionIncidentViewModel::SubstitutionInjuryIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_substitution_injury.png"_s;

void SubstitutionIncidentViewModel::Initialize(const ContextPtr& context)
{
    SideIncidentViewModel::Initialize(context);
    const auto incident = context ? context->Model : nullptr;
    if (!incident)
        return;
    SetImageUri(incident->Injury ? SubstitutionInjuryIncidentImageUri : SubstitutionIncidentImageUri);
    // Set before PlayerName() is read below, because IncidentPlayer() returns PlayerIn and would
    // otherwise still give the earlier value.
    SetPlayerIn(CreatePlayerItem(incident->PlayerIn, incident->PlayerTeam));
    const QString playerIn = PlayerName();
    SetMainText(Localization::Strings::IncidentsIn() + u": "_s + (playerIn.isNull() ? u""_s : playerIn));
    SetSubText(Localization::Strings::IncidentsOut() + u": "_s
               + (incident->PlayerOut ? incident->PlayerOut->Name : u""_s));
    SetSide(incident->PlayerTeam);
}

void SubstitutionIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* baseOther)
{
    SideIncidentViewModel::UpdateCore(baseOther);
    // Any other kind, or null, fails the cast and leaves PlayerIn as it was.
    if (auto* o = dynamic_cast<SubstitutionIncidentViewModel*>(baseOther))
        SetPlayerIn(o->PlayerIn());
}

} // namespace Qorvalynx::ViewModels::Items
