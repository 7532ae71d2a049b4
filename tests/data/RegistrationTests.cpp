#include "DatabaseTestSupport.h"
#include "FakeFavoritesDataService.h"

#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/EventAggregator.h"

#include "data/DataServicesRegistration.h"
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
    IoC::RegisterSingleton<Database::DatabaseContext>(db.Context);

    const auto unitOfWork = IoC::Resolve<Repositories::IUnitOfWork>();
    EXPECT_EQ(unitOfWork, IoC::Resolve<Repositories::IUnitOfWork>());
    EXPECT_EQ(unitOfWork->TeamsRepository(), IoC::Resolve<Repositories::ITeamsRepository>());
    EXPECT_EQ(unitOfWork->EventsRepository(), IoC::Resolve<Repositories::IEventsRepository>());
    EXPECT_TRUE(unitOfWork->PlayersRepository());
    EXPECT_TRUE(QFile::exists(db.Path())); // the tables exist from the first request on

    IoC::RegisterSingleton<Helpers::IFollowedEventsSource>(std::make_shared<Tests::FakeFavoritesDataService>());
    IoC::RegisterSingleton<Infrastructure::IEventAggregator>(std::make_shared<Infrastructure::EventAggregator>());
    const auto favorites = IoC::Resolve<Helpers::FavoritesHelper>();
    EXPECT_EQ(favorites, IoC::Resolve<Helpers::FavoritesHelper>());
    unitOfWork->PinnedLeaguesRepository()->Add({Repositories::PinnedLeagueDomainModel(4)});
    EXPECT_TRUE(favorites->IsTournamentPinned(4));
    IoC::Reset();
}

} // namespace
