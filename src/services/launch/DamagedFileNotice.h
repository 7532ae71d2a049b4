#pragma once

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Qorvalynx::Sync {
class ISyncService;
}

namespace Qorvalynx::Services {

class IDialogService;

// Tells the person, once, of each local file that could not be read and was moved aside
// (Helpers::DamagedFiles): a message dialog with the catalogue's text and where the old file is kept.
// After a new database, a signed-in account's favourites are taken over from the server again.
class DamagedFileNotice
{
public:
    struct Facilities
    {
        std::shared_ptr<IDialogService> Dialogs;
        std::shared_ptr<Sync::ISyncService> Sync;
        std::function<bool()> IsLoggedIn;
    };

    static Facilities FromContainer();
    explicit DamagedFileNotice(Facilities facilities) : _f(std::move(facilities)) { }

    // Deals with the moves not dealt with yet (none: nothing happens).
    QCoro::Task<> HandlePendingAsync();

private:
    Facilities _f;
};

} // namespace Qorvalynx::Services
