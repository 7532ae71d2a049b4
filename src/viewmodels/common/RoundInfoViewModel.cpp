/*
 * Chooses the header text of a round from its record or takes it over from another header item.
 */
#include "viewmodels/common/RoundInfoViewModel.h"

#include "localization/LookupTables.h"
#include "localization/Strings.h"

namespace Qorvalynx::ViewModels::Items {

void RoundInfoViewModel::Initialize(const ContextPtr&)
{
    const auto round = Model();
    if (!round)
        return;
    // A name of blanks counts as missing, so round 3 then gets the numbered text with 3 filled in.
    if (round->Name.trimmed().isEmpty())
        SetRoundName(Localization::Strings::RoundInfoRoundStringFormat().arg(round->Round));
    else
        SetRoundName(Localization::StringResources::LocalizedRoundNames().Get(round->Name));
}

void RoundInfoViewModel::UpdateCore(ModelWrapper<API::Model::RoundInfo>* other)
{
    if (auto* item = dynamic_cast<RoundInfoViewModel*>(other))
        SetRoundName(item->RoundName());
}

} // namespace Qorvalynx::ViewModels::Items
