#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/match/MatchDetailsPageViewModel.h"
#include "viewmodels/match/DetailsTabViewModel.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels {

void ViewModelsRegistration::RegisterEventPageViewModels()
{
    // Pages and tabs are built anew on every request (unregistered classes of the container).
    Infrastructure::ViewModelLocator::Register<Pages::MatchDetailsPageViewModel>(
        u"Qorvalynx::ViewModels::Pages::MatchDetailsPageViewModel"_s);
    Infrastructure::ViewModelLocator::Register<Tabs::DetailsTabViewModel>(
        u"Qorvalynx::ViewModels::Tabs::DetailsTabViewModel"_s);
}

} // namespace Qorvalynx::ViewModels
