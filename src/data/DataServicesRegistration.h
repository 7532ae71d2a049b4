#pragma once

namespace Qorvalynx::Repositories {

// Registers the local database's services in the service locator, each as one instance for
// the process built on its first request: the database context, the twelve repositories under
// their interfaces, IUnitOfWork, FavoritesHelper with the service client's requests it makes, and
// ISyncService (which needs IStatusBarService from the services layer).
// Called by the application at start-up.
class DataServicesRegistration
{
public:
    DataServicesRegistration() = delete;
    static void RegisterServices();
};

} // namespace Qorvalynx::Repositories
