/*
 * Fills the rows of the drivers' and the teams' standings, both from the same FormulaRanking
 * model. Initialize formats the record into strings once. UpdateCore then copies the finished
 * strings from another row, so an update needs neither the model nor the data service.
 */
#include "viewmodels/racing/FormulaDriverRankingViewModel.h"
#include "viewmodels/racing/FormulaTeamRankingViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/FormulaDriver.h"
#include "api/model/FormulaTeam.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/common/ItemFormatting.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

void FormulaDriverRankingViewModel::Initialize(const ContextPtr& context)
{
    const auto& row = context->Model;
    // Without a model the row keeps the property values it had.
    if (!row)
        return;
    SetPos(QString::number(row->Ranking));
    SetDriverName(row->Driver ? row->Driver->Name : QString());
    SetTeam(row->Team ? row->Team->Name : QString());
    // Only wins get the dash: 0 wins show as "-" and 3 as "3", while 0 points still show as "0".
    SetWins(row->Wins == 0 ? u"-"_s : QString::number(row->Wins));
    SetPts(QString::number(row->Points));
    SetDriverFlagUri(row->Driver ? ItemFormatting::FlagUri(row->Driver->Flag) : QString());
}

void FormulaDriverRankingViewModel::UpdateCore(ModelWrapper<API::Model::FormulaRanking>* other)
{
    // The cast gives null for a null argument or another row type, and the row then stays
    // unchanged.
    if (auto* row = dynamic_cast<FormulaDriverRankingViewModel*>(other)) {
        SetPos(row->Pos());
        SetDriverName(row->DriverName());
        SetTeam(row->Team());
        SetWins(row->Wins());
        SetPts(row->Pts());
        SetDriverFlagUri(row->DriverFlagUri());
    }
}

void FormulaTeamRankingViewModel::Initialize(const ContextPtr& context)
{
    const auto& row = context->Model;
    if (!row)
        return;
    SetPos(QString::number(row->Ranking));
    // A row without its team shows no logo and no name.
    if (row->Team) {
        // Resolved inside the check, so a row without a team needs no data service.
        auto dataService = Infrastructure::IoC::Resolve<API::IDataService>();
        SetTeamLogoUri(dataService->GetFormulaTeamImageUri(QString::number(row->Team->Id)).toString());
        SetTeamName(row->Team->Name);
    }
    SetPts(QString::number(row->Points));
}

void FormulaTeamRankingViewModel::UpdateCore(ModelWrapper<API::Model::FormulaRanking>* other)
{
    if (auto* row = dynamic_cast<FormulaTeamRankingViewModel*>(other)) {
        SetPos(row->Pos());
        // Empty values are copied too, so a logo or name disappears when the new row has none.
        SetTeamLogoUri(row->TeamLogoUri());
        SetTeamName(row->TeamName());
        SetPts(row->Pts());
    }
}

} // namespace Qorvalynx::ViewModels::Items
