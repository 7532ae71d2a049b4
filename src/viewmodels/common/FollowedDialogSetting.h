#pragma once

#include "foundation/settings/LocalSettings.h"

namespace Qorvalynx::ViewModels::Dialogs {

// The switch of a follow-confirmation dialog: the local setting under key says whether the dialog
// is shown (default true); "don't show again" is its negation.
struct FollowedDialogSetting
{
    static bool IsShown(const QString& key) { return Settings::LocalSettings::Load<bool>(key, true); }
    static bool DontShowAgain(const QString& key) { return !IsShown(key); }
    static void SetDontShowAgain(const QString& key, bool value) { Settings::LocalSettings::Store<bool>(key, !value); }
};

} // namespace Qorvalynx::ViewModels::Dialogs
