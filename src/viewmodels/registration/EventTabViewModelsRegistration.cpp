#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/tabs/InningsTabViewModel.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterEventTabViewModels()
{
    using Infrastructure::ViewModelLocator;
    ViewModelLocator::Register<Tabs::InningsTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::InningsTabViewModel"));
}

} // namespace Qorvalynx::ViewModels
