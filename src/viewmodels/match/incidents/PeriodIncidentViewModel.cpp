/*
 * Fills a period row by taking the incident's Text unchanged as its header, next to the time set
 * by the base.
 */
#include "viewmodels/match/incidents/PeriodIncidentViewModel.h"


using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {


void PeriodIncidentViewModel::Initialize(const ContextPtr& context)
{
    IncidentViewModel::Initialize(context);
    if (const auto incident = context ? context->Model : nullptr)
        SetHeader(incident->Text);
}

void PeriodIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* baseOther)
{
    IncidentViewModel::UpdateCore(baseOther);
    // A row of another kind fails the cast, and the header then stays as it is.
    if (auto* o = dynamic_cast<PeriodIncidentViewModel*>(baseOther))
        SetHeader(o->Header());
}

} // namespace Qorvalynx::ViewModels::Items
