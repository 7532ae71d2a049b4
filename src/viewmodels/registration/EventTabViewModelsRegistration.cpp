#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/tabs/InningsTabViewModel.h"
#include "viewmodels/tabs/LineupsTabViewModel.h"
#include "viewmodels/tabs/MediaTabViewModel.h"

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterEventTabViewModels()
{
    using Infrastructure::ViewModelLocator;
    ViewModelLocator::Register<Tabs::InningsTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::InningsTabViewModel"));
    ViewModelLocator::Register<Tabs::LineupsTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::LineupsTabViewModel"));
    ViewModelLocator::Register<Tabs::MediaTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::MediaTabViewModel"));
}

} // namespace Qorvalynx::ViewModels
