#pragma once

#include <QCoro/QCoroTask>

namespace Qorvalynx::Services {

// Sends the device registration ("/app/register": channel address, the whole followed, muted and
// pinned set, notification settings, muting, language, signed-in account) to the back end.
// Registrations run one at a time; callers usually start one and do not wait for it.
class IRegistrationService
{
public:
    virtual ~IRegistrationService() = default;

    // sync: true only after a favourites change made by the user. True when the server accepted
    // the registration; false at once (nothing sent) while no channel address is known.
    virtual QCoro::Task<bool> RegisterAsync(bool sync) = 0;
    // Registers again (sync false) when the last registration failed; otherwise does nothing.
    virtual QCoro::Task<> RegisterIfErrorAsync() = 0;
};

} // namespace Qorvalynx::Services
