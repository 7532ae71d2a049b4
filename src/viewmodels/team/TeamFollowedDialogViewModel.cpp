/*
 * Connects the dialog to the followed team and passes its switch straight to the settings helper,
 * keeping no copy of it.
 */
#include "viewmodels/team/TeamFollowedDialogViewModel.h"

#include "viewmodels/common/FollowedDialogSetting.h"

namespace Qorvalynx::ViewModels::Dialogs {

void TeamFollowedDialogViewModel::SetTeam(const std::shared_ptr<API::Model::Team>& value)
{
    // The name is derived from the team, so it is announced only when the team really changes.
    if (SetProperty(_team, value, &TeamFollowedDialogViewModel::TeamChanged))
        NotifyOfPropertyChange(QStringLiteral("TeamName"));
}

bool TeamFollowedDialogViewModel::DontShowAgainChecked() const
{
    return FollowedDialogSetting::DontShowAgain(ShowTeamFollowMessageKey);
}

void TeamFollowedDialogViewModel::SetDontShowAgainChecked(bool value)
{
    FollowedDialogSetting::SetDontShowAgain(ShowTeamFollowMessageKey, value);
}

void TeamFollowedDialogViewModel::SetActivationParameter(const ActivationParameter* parameter)
{
    // A null parameter keeps the current team.
    if (parameter)
        SetTeam(parameter->Team);
}

} // namespace Qorvalynx::ViewModels::Dialogs
