/*
 * Defines the list item registration step, which currently registers nothing.
 */
#include "viewmodels/ViewModelsRegistration.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterListItemViewModels()
{
}

} // namespace Qorvalynx::ViewModels
