#include "viewmodels/ViewModelsRegistration.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterEventPageViewModels()
{
}

} // namespace Qorvalynx::ViewModels
