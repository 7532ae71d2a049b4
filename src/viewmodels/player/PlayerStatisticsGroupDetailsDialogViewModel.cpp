/*
 * Fills the dialog in one call with a group's localized name and a new collection of statistic
 * rows. A later call replaces that collection as a whole, while a null group keeps what was shown
 * before.
 */
#include "viewmodels/player/PlayerStatisticsGroupDetailsDialogViewModel.h"

#include "localization/LookupTables.h"
#include "viewmodels/player/PlayerStatisticsItemViewModel.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Dialogs {

void PlayerStatisticsGroupDetailsDialogViewModel::SetActivationParameter(const std::shared_ptr<API::Model::PlayerStatisticGroup>& group)
{
    if (!group)
        return;
    SetGroupName(Localization::StringResources::LocalizedPlayerStatistics().Get(group->GroupName));
    _statistics = std::make_shared<ViewModelCollection>(Items::PlayerStatisticsItemViewModel::CreateRows(*group));
    NotifyOfPropertyChange(u"Statistics"_s);
}

} // namespace Qorvalynx::ViewModels::Dialogs
