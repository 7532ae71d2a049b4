#include "viewmodels/ViewModelsRegistration.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterMainScreenViewModels()
{
}

} // namespace Qorvalynx::ViewModels
