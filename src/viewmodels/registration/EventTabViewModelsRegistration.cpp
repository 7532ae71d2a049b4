/*
 * Registers the match tabs and the player statistics dialog under their class names, and connects
 * player items to that dialog. The connection is a function pointer: a player item is given the
 * opener, which resolves the dialog, passes it the match, player and side, and shows it.
 */
#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "viewmodels/common/ItemActions.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/match/InningsTabViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"
#include "viewmodels/match/MatchesTabViewModel.h"
#include "viewmodels/match/MediaTabViewModel.h"
#include "viewmodels/match/StatisticsTabViewModel.h"

namespace Qorvalynx::ViewModels {

namespace {

// A player touched on a match screen opens his statistics in that match.
void OpenEventPlayerStatistics(const std::shared_ptr<API::Model::Event>& event, const std::shared_ptr<API::Model::Player>& player,
    Items::PlayerViewModel::MatchSide side)
{
    using Dialogs::EventPlayerStatisticsDialogViewModel;
    // The dialog comes from the container, not from the locator name registered below.
    auto dialog = Infrastructure::IoC::Resolve<EventPlayerStatisticsDialogViewModel>();
    auto parameter = std::make_shared<EventPlayerStatisticsDialogViewModel::EventDetailsActivationParameter>();
    parameter->Event = event;
    parameter->Player = player;
    parameter->MatchSide = side;
    // The parameter has to be complete by now, since this call starts the work that depends on it.
    auto load = dialog->SetActivationParameter(parameter);
    // The task is detached rather than awaited, so the dialog can be shown without waiting for its
    // data to finish loading.
    Async::Detach(std::move(load));
    Items::ItemActions::ShowDialog(QStringLiteral("EventPlayerStatisticsDialogView"), dialog);
}

} // namespace

void ViewModelsRegistration::RegisterEventTabViewModels()
{
    using Infrastructure::ViewModelLocator;
    // Each string must repeat the class name exactly; a slip still compiles.
    ViewModelLocator::Register<Tabs::InningsTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::InningsTabViewModel"));
    ViewModelLocator::Register<Tabs::LineupsTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::LineupsTabViewModel"));
    ViewModelLocator::Register<Tabs::MatchesTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::MatchesTabViewModel"));
    ViewModelLocator::Register<Tabs::MediaTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::MediaTabViewModel"));
    ViewModelLocator::Register<Tabs::StatisticsTabViewModel>(QStringLiteral("Qorvalynx::ViewModels::Tabs::StatisticsTabViewModel"));
    ViewModelLocator::Register<Dialogs::EventPlayerStatisticsDialogViewModel>(
        QStringLiteral("Qorvalynx::ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel"));
    // The opener is set on the class, not on one player, so a single call serves all player items.
    // The function has no linkage outside this source file and is reached elsewhere only through
    // this pointer.
    Items::PlayerViewModel::SetStatisticsDialogOpener(&OpenEventPlayerStatistics);
}

} // namespace Qorvalynx::ViewModels
