/*
 * Fills the added-time row with a localized text and one fixed picture, using neither side nor
 * player.
 */
#include "viewmodels/match/incidents/InjuryTimeIncidentViewModel.h"

#include "localization/Strings.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

const QString InjuryTimeIncidentViewModel::InjuryTimeIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_injury_time.png"_s;

void InjuryTimeIncidentViewModel::Initialize(const ContextPtr& context)
{
    IncidentViewModel::Initialize(context);
    const auto incident = context ? context->Model : nullptr;
    if (!incident)
        return;
    // Length replaces the place marker in the localized text, so a translation decides where the
    // number stands.
    SetText(Localization::Strings::IncidentsInjuryTime().arg(incident->Length));
    SetImageUri(InjuryTimeIncidentImageUri);
}

void InjuryTimeIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* baseOther)
{
    IncidentViewModel::UpdateCore(baseOther);
    auto* o = dynamic_cast<InjuryTimeIncidentViewModel*>(baseOther);
    if (!o)
        return;
    // Both are copied here because the base's UpdateCore carries over only the time.
    SetText(o->Text());
    SetImageUri(o->ImageUri());
}

} // namespace Qorvalynx::ViewModels::Items
