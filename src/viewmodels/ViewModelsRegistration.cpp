/*
 * Runs the seven registration groups one after another, from the shared list items to the launch
 * parameters, through one call.
 */
#include "viewmodels/ViewModelsRegistration.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterViewModels()
{
    RegisterListItemViewModels();
    RegisterMainScreenViewModels();
    RegisterEventPageViewModels();
    RegisterEventTabViewModels();
    RegisterCompetitionViewModels();
    RegisterPlayerRankingAndRacingViewModels();
    RegisterLaunchParameters();
}

} // namespace Qorvalynx::ViewModels
