#pragma once

#include "foundation/mvvm/RelayCommand.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace Qorvalynx::ViewModels::Other {

// A command that opens the address the getter gives at the moment of running in the system's
// browser; an empty or invalid address opens nothing. The launch is not awaited.
std::unique_ptr<Infrastructure::RelayCommand<>> MakeOpenInBrowserCommand(std::function<QUrl()> address);

} // namespace Qorvalynx::ViewModels::Other
