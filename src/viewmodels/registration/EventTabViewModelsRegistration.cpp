#include "viewmodels/ViewModelsRegistration.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterEventTabViewModels()
{
}

} // namespace Qorvalynx::ViewModels
