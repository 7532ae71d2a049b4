#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/pages/ChatPageViewModel.h"
#include "viewmodels/pages/FormulaRaceDetailsPageViewModel.h"
#include "viewmodels/pages/FormulaSeasonStandingsPageViewModel.h"
#include "viewmodels/tabs/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/tabs/FormulaRaceResultsTabViewModel.h"
#include "viewmodels/tabs/FormulaSeasonStandingsTabViewModel.h"

namespace Qorvalynx::ViewModels {

namespace {

// Pages are found by their full class name, which moc knows.
template <typename TPage>
void RegisterPlayerRankingOrRacingPage()
{
    Infrastructure::ViewModelLocator::Register<TPage>(QString::fromLatin1(TPage::staticMetaObject.className()));
}

} // namespace

void ViewModelsRegistration::RegisterPlayerRankingAndRacingViewModels()
{
    RegisterPlayerRankingOrRacingPage<Pages::FormulaRaceDetailsPageViewModel>();
    RegisterPlayerRankingOrRacingPage<Pages::FormulaSeasonStandingsPageViewModel>();
    RegisterPlayerRankingOrRacingPage<Pages::ChatPageViewModel>();
}

} // namespace Qorvalynx::ViewModels
