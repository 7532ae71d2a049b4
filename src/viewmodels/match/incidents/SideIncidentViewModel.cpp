/*
 * Carries the shared values of a side row from one row to another and turns a side number into two
 * flags. There is no Initialize here, so derived rows set side, texts and picture themselves.
 */
#include "viewmodels/match/incidents/SideIncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

void SideIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* other)
{
    IncidentViewModel::UpdateCore(other);
    auto* o = dynamic_cast<SideIncidentViewModel*>(other);
    if (!o)
        return;
    SetMainText(o->MainText());
    SetSubText(o->SubText());
    SetIsHomeIncident(o->IsHomeIncident());
    SetIsAwayIncident(o->IsAwayIncident());
    SetImageUri(o->ImageUri());
}

void SideIncidentViewModel::SetSide(int side)
{
    // Both flags are written on each call, so a side of 0 clears the two of them.
    SetIsHomeIncident(IsHomeSide(side));
    SetIsAwayIncident(IsAwaySide(side));
}

} // namespace Qorvalynx::ViewModels::Items
