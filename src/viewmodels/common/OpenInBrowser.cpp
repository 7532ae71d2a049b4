/*
 * Wraps an address getter in a command that asks it afresh on each run.
 */
#include "viewmodels/common/OpenInBrowser.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"

namespace Qorvalynx::ViewModels::Other {

std::unique_ptr<Infrastructure::RelayCommand<>> MakeOpenInBrowserCommand(std::function<QUrl()> address)
{
    return std::make_unique<Infrastructure::RelayCommand<>>([address = std::move(address)] {
        // Calling an empty std::function would throw, so a missing getter counts as an empty
        // address.
        const QUrl uri = address ? address() : QUrl();
        if (uri.isEmpty() || !uri.isValid())
            return;
        Async::Detach(Helpers::Launchers::LaunchUriAsync(uri));
    });
}

} // namespace Qorvalynx::ViewModels::Other
