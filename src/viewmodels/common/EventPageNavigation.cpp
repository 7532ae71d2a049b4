/*
 * Builds the parameter for the match page and navigates to it. The two entry points differ in what
 * they wrap: a bare id goes in as activation parameters, a known event as its shared pointer.
 */
#include "viewmodels/common/EventPageNavigation.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/match/MatchDetailsPageViewModel.h"
#include "viewmodels/match/DetailsTabActivationParameters.h"

namespace Qorvalynx::ViewModels::Pages {

bool EventPageNavigation::OpenEventById(const QString& eventId, std::optional<std::type_index> initialTabType)
{
    auto navigation = Infrastructure::IoC::Resolve<Services::INavigationService>();
    // The optional tab type is passed on unchanged; nullopt means the caller names no starting
    // tab.
    const auto parameter
        = BasePageViewModel::NavigationParameter::Create(Tabs::DetailsTabActivationParameters { eventId }, initialTabType);
    return navigation->Navigate<MatchDetailsPageViewModel>(QVariant::fromValue(parameter));
}

bool EventPageNavigation::OpenEvent(const std::shared_ptr<API::Model::Event>& event,
                                    std::optional<std::type_index> initialTabType)
{
    // Without an event no navigation is attempted, and the caller sees false.
    if (!event)
        return false;
    auto navigation = Infrastructure::IoC::Resolve<Services::INavigationService>();
    const auto parameter = BasePageViewModel::NavigationParameter::Create(event, initialTabType);
    return navigation->Navigate<MatchDetailsPageViewModel>(QVariant::fromValue(parameter));
}

} // namespace Qorvalynx::ViewModels::Pages
