#include "viewmodels/ViewModelsRegistration.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterCompetitionViewModels()
{
}

} // namespace Qorvalynx::ViewModels
