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
}

} // namespace Qorvalynx::ViewModels
