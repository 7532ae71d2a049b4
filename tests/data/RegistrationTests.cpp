#include "DatabaseTestSupport.h"
#include "FakeFavoritesDataService.h"

#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/EventAggregator.h"

#include "api/client/FakeDataService.h"
#include "data/DataServicesRegistration.h"
#include "data/sync/SyncService.h"
#include "foundation/services/IStatusBarService.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "data/repositories/UnitOfWork.h"
#include "foundation/infrastructure/IoC.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qorvalynx;
using Infrastructure::IoC;

namespace {

TEST(DataServicesRegistration, UnitOfWorkAndRepositoriesAreSingletonsOverOneDatabase)
{
    Tests::TempDatabase db;
    IoC::Reset();
    Repositories::DataServicesRegistration::RegisterServices();
    // Has to happen before the first Resolve below, so that the unit of work is built on the
    // temporary file whose existence is checked later.
    IoC::RegisterSingleton<Database::DatabaseContext>(db.Context);

    const auto unitOfWork = IoC::Resolve<Repositories::IUnitOfWork>();
    EXPECT_EQ(unitOfWork, IoC::Resolve<Repositories::IUnitOfWork>());
    EXPECT_EQ(unitOfWork->TeamsRepository(), IoC::Resolve<Repositories::ITeamsRepository>());
    EXPECT_EQ(unitOfWork->EventsRepository(), IoC::Resolve<Repositories::IEventsRepository>());
    EXPECT_TRUE(unitOfWork->PlayersRepository());
    EXPECT_TRUE(QFile::exists(db.Path())); // the tables exist from the first request on

    // The helper's event source and message bus can follow RegisterServices because the helper is
    // first resolved after them.
    IoC::RegisterSingleton<Helpers::IFollowedEventsSource>(std::make_shared<Tests::FakeFavoritesDataService>());
    IoC::RegisterSingleton<Infrastructure::IEventAggregator>(std::make_shared<Infrastructure::EventAggregator>());
    const auto favorites = IoC::Resolve<Helpers::FavoritesHelper>();
    EXPECT_EQ(favorites, IoC::Resolve<Helpers::FavoritesHelper>());
    // The pin is written through the unit of work and read through the helper, so it is found only
    // if both work on the same repositories.
    unitOfWork->PinnedLeaguesRepository()->Add({Repositories::PinnedLeagueDomainModel(4)});
    EXPECT_TRUE(favorites->IsTournamentPinned(4));
    IoC::Reset();
}

// Does nothing on each call; the sync service is only built in these tests, never run.
class SilentStatusBarService final : public Services::IStatusBarService
{
public:
    void ShowProgress() override {}
    void HideProgress() override {}
    void ShowText() override {}
    void HideText() override {}
    void ChangeText(const QString&) override {}
};

TEST(DataServicesRegistration, TheSyncServiceIsBuiltOnceTheServiceClientAndTheStatusBarAreRegistered)
{
    Tests::TempDatabase db;
    Settings::ApplicationData::SetLocalSettings(Platform::LocalSettingsStore::CreateInMemory());
    IoC::Reset();
    // The application's order: the service client, the data layer, then the services layer.
    IoC::RegisterSingleton<API::IDataService>(std::make_shared<API::FakeDataService>());
    Repositories::DataServicesRegistration::RegisterServices();
    IoC::RegisterSingleton<Database::DatabaseContext>(db.Context);
    IoC::RegisterSingleton<Services::IStatusBarService>(std::make_shared<SilentStatusBarService>());

    const auto sync = IoC::Resolve<Sync::ISyncService>();
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync, IoC::Resolve<Sync::ISyncService>());
    EXPECT_TRUE(IoC::Resolve<Helpers::FavoritesHelper>());
    IoC::Reset();
    // The settings store is static like the container, so it is taken out again to keep this
    // test's in-memory store from reaching later tests.
    Settings::ApplicationData::SetLocalSettings(nullptr);
}

} // namespace
