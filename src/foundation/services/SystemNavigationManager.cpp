/*
 * Turns a back request into a signal and reports to the caller whether a handler took it.
 */
#include "foundation/services/SystemNavigationManager.h"

namespace Qorvalynx::Services {

SystemNavigationManager& SystemNavigationManager::GetForCurrentView()
{
    // Created on the first call and not deleted, so it stays valid while other statics are
    // destroyed at exit.
    static SystemNavigationManager* manager = new SystemNavigationManager;
    return *manager;
}

bool SystemNavigationManager::RequestBack()
{
    // Lives only for this call, so handlers need direct connections: a queued one would run after
    // the flag is read and args is gone.
    BackRequestedEventArgs args;
    emit BackRequested(&args);
    return args.Handled();
}

} // namespace Qorvalynx::Services
