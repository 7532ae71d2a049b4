#include "DatabaseTestSupport.h"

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
    IoC::Reset();
}

} // namespace
