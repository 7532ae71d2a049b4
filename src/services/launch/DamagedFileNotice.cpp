/*
 * Works through the pending file moves one by one, showing a dialog for each and waiting for it
 * before the next. A replaced database is only noted during the loop, and a single synchronisation
 * follows once all dialogs are done. Each facility may be unset, which skips the step that needs
 * it.
 */
#include "services/launch/DamagedFileNotice.h"

#include "data/sync/ISyncService.h"
#include "foundation/helpers/DamagedFiles.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "services/dialogs/IDialogService.h"
#include "services/social/SocialMediaClient.h"

#include <QDir>

namespace Qorvalynx::Services {

using Helpers::DamagedFiles;
using Infrastructure::IoC;
using Localization::Strings;

DamagedFileNotice::Facilities DamagedFileNotice::FromContainer()
{
    Facilities f;
    f.Dialogs = IoC::Resolve<IDialogService>();
    f.Sync = IoC::Resolve<Sync::ISyncService>();
    f.IsLoggedIn = [] { return IoC::Resolve<SocialMediaClient>()->IsLoggedIn(); };
    return f;
}

QCoro::Task<> DamagedFileNotice::HandlePendingAsync()
{
    const auto moves = DamagedFiles::Instance().TakePending();
    bool newDatabase = false;
    for (const auto& move : moves) {
        const QString kept = QDir::toNativeSeparators(move.KeptPath);
        QString message;
        if (move.FileKind == DamagedFiles::Kind::Database) {
            // An unset IsLoggedIn counts as signed out and selects the plain database message.
            const bool signedIn = _f.IsLoggedIn && _f.IsLoggedIn();
            message = (signedIn ? Strings::DamagedDatabaseSignedInMessage() : Strings::DamagedDatabaseMessage()).arg(kept);
            newDatabase = true;
        } else {
            message = Strings::DamagedSettingsMessage().arg(kept);
        }
        if (_f.Dialogs) {
            auto shown = _f.Dialogs->ShowMessageDialog(Strings::DamagedFileTitle(), message, Strings::ButtonOkText(), {});
            co_await shown;
        }
    }
    // The sign-in state is asked again, because it may have changed while the dialogs were open.
    // Missing dialogs do not prevent this step.
    if (newDatabase && _f.Sync && _f.IsLoggedIn && _f.IsLoggedIn()) {
        // The new database holds none of the account's favourites: take the server's copy over
        // whatever the profile says about this device.
        auto sync = _f.Sync->Sync(false, true);
        co_await sync;
    }
}

} // namespace Qorvalynx::Services
