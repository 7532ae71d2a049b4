#include "viewmodels/ViewModelsRegistration.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterPlayerRankingAndRacingViewModels()
{
}

} // namespace Qorvalynx::ViewModels
