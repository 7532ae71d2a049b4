/*
 * Holds the followed player for the dialog and passes its "don't show again" switch straight to
 * FollowedDialogSetting, keeping no copy of it here.
 */
#include "viewmodels/player/PlayerFollowedDialogViewModel.h"

#include "viewmodels/common/FollowedDialogSetting.h"

namespace Qorvalynx::ViewModels::Dialogs {

void PlayerFollowedDialogViewModel::SetPlayer(const std::shared_ptr<API::Model::Player>& value)
{
    // PlayerName is derived from the player, so it is announced too, but only when the player
    // really changed.
    if (SetProperty(_player, value, &PlayerFollowedDialogViewModel::PlayerChanged))
        NotifyOfPropertyChange(QStringLiteral("PlayerName"));
}

bool PlayerFollowedDialogViewModel::DontShowAgainChecked() const
{
    return FollowedDialogSetting::DontShowAgain(ShowPlayerFollowMessageKey);
}

void PlayerFollowedDialogViewModel::SetDontShowAgainChecked(bool value)
{
    FollowedDialogSetting::SetDontShowAgain(ShowPlayerFollowMessageKey, value);
}

void PlayerFollowedDialogViewModel::SetActivationParameter(const ActivationParameter* parameter)
{
    // Without a parameter the current player stays.
    if (parameter)
        SetPlayer(parameter->Player);
}

} // namespace Qorvalynx::ViewModels::Dialogs
