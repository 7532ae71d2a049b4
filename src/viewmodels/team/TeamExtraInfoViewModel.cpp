/*
 * Turns a sportsperson's extra information into display texts, plus two flags that tell whether
 * there is profile or prize money information. Initialize fills a new item from the record and the
 * team attached to its context. UpdateCore copies a newly built item into one already shown, so
 * the details tab can refresh its profile without replacing the object.
 */
#include "viewmodels/team/TeamExtraInfoViewModel.h"

#include "api/model/CategoryRanking.h"
#include "api/model/Team.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items::TeamDetails {

void TeamExtraInfoViewModel::Initialize(const ContextPtr& context)
{
    // A missing context or record leaves the properties and both flags as they were.
    const auto info = context ? context->Model : nullptr;
    if (!info)
        return;
    // The team is optional; without it the other fields are still filled.
    if (const auto team = context->GetPropertyOfTypeOrDefault<std::shared_ptr<API::Model::Team>>(nullptr)) {
        auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
        SetTeam(factory->CreateViewModel<Items::TeamViewModel, API::Model::Team>(
            std::make_shared<ModelWrapperContext<API::Model::Team>>(team)));
    }
    SetCountry(Localization::StringResources::LocalizedCategoryNames().Get(info->Country));
    SetResidence(info->Residence);
    SetBirthplace(info->Birthplace);
    SetAge(info->DateOfBirth);
    SetHeight(info->Height);
    // Filled from the record as well, so that the profile can show how the player plays.
    SetPlays(info->Plays);
    // Points are added only when known: rank 5 with 1200 points gives "5. (1200)", and without
    // points "5". Without a rank, both the text and its title stay unset.
    if (info->TennisRanking && info->TennisRanking->Ranking) {
        QString ranking = QString::number(*info->TennisRanking->Ranking);
        if (info->TennisRanking->Points)
            ranking = ranking % u". ("_s % QString::number(*info->TennisRanking->Points) % u")"_s;
        SetTennisRanking(ranking);
        SetTennisRankingTitle(Strings::TeamExtraInfoRanking());
    }
    SetPrizeCurrent(info->PrizeCurrent);
    SetPrizeTotal(info->PrizeTotal);
    // Reads the properties back, so it must follow the setters above. The test is for null, so a
    // text that is empty but not null still counts as information.
    SetHasProfileInformation(!Country().isNull() || !Residence().isNull() || !Birthplace().isNull() || !Age().isNull()
                             || !Height().isNull() || !TennisRanking().isNull());
    SetHasPrizeMoneyInformation(!PrizeCurrent().isNull() || !PrizeTotal().isNull());
}

void TeamExtraInfoViewModel::UpdateCore(ModelWrapper<API::Model::TeamExtraInfo>* other)
{
    auto* info = dynamic_cast<TeamExtraInfoViewModel*>(other);
    // A null pointer or an item of another type changes nothing.
    if (!info)
        return;
    // With a team on both sides the existing item is updated in place. Otherwise the other side's
    // item is taken over, even when it is null.
    if (const auto team = Team(); team && info->Team())
        team->Update(info->Team().get());
    else
        SetTeam(info->Team());
    SetCountry(info->Country());
    SetResidence(info->Residence());
    SetBirthplace(info->Birthplace());
    SetAge(info->Age());
    SetHeight(info->Height());
    SetPlays(info->Plays());
    SetTennisRankingTitle(info->TennisRankingTitle());
    SetTennisRanking(info->TennisRanking());
    SetPrizeCurrent(info->PrizeCurrent());
    SetPrizeTotal(info->PrizeTotal());
    // The flags are copied, not worked out again, because they were computed from the same texts
    // copied above.
    SetHasProfileInformation(info->HasProfileInformation());
    SetHasPrizeMoneyInformation(info->HasPrizeMoneyInformation());
}

} // namespace Qorvalynx::ViewModels::Items::TeamDetails
