/*
 * Shows one competition fact, with its name looked up in the localized facts table and its value
 * passed on unchanged. Without a model both stay as they were.
 */
#include "viewmodels/competition/UniqueTournamentFactViewModel.h"

#include "localization/LookupTables.h"

namespace Qorvalynx::ViewModels::Items::LeagueDetails {

void UniqueTournamentFactViewModel::Initialize(const ContextPtr& context)
{
    const auto fact = context ? context->Model : nullptr;
    if (!fact)
        return;
    SetName(Localization::StringResources::LocalizedTournamentFacts().Get(fact->Name));
    SetValue(fact->Value);
}

void UniqueTournamentFactViewModel::UpdateCore(ModelWrapper<API::Model::UniqueTournamentFact>* other)
{
    auto* fact = dynamic_cast<UniqueTournamentFactViewModel*>(other);
    if (!fact)
        return;
    // The name is already localized here, so it is copied without a second lookup.
    SetName(fact->Name());
    SetValue(fact->Value());
}

} // namespace Qorvalynx::ViewModels::Items::LeagueDetails
