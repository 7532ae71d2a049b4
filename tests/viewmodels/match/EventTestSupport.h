/*
 * Provides the container and sample models used by the match page tests. SetUp builds a fresh
 * container with in-memory settings, a database in a temporary folder and fakes for the service
 * client, clock, timers and sleeper; tests steer these through the fixture's members. The free
 * functions build a match from the inside out, and MakeEventDetails wraps such a match in the
 * nested reply that the details request returns.
 */
#pragma once

#include "api/client/FakeDataService.h"
#include "api/model/Category.h"
#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/RoundInfo.h"
#include "api/model/Score.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "data/DataServicesRegistration.h"
#include "services/ServicesRegistration.h"
#include "data/database/DatabaseContext.h"
#include "data/database/SqliteConnection.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeSleeper.h"
#include "foundation/infrastructure/ITimer.h"
#include "foundation/infrastructure/IoC.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeTimerFactory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Qorvalynx::Tests {

// A container with a fake service client, a settable clock and hand-fired timers; reset after
// every test.
class EventPageTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drops registrations left over from earlier code before new ones are made. The fakes are
        // registered after both RegisterServices calls, so those calls cannot register a default
        // over a fake.
        Infrastructure::IoC::Reset();
        Settings::ApplicationData::SetLocalSettings(Platform::LocalSettingsStore::CreateInMemory());
        Repositories::DataServicesRegistration::RegisterServices();
        Services::ServicesRegistration::RegisterServices();
        // The database shares the fake clock, so its notion of time moves together with SetNow.
        Db = std::make_shared<Database::DatabaseContext>(Folder.path(), Clock);
        Infrastructure::IoC::RegisterSingleton<Database::DatabaseContext>(Db);
        Infrastructure::IoC::RegisterSingleton<API::IDataService>(DataService);
        Infrastructure::IoC::RegisterSingleton<Infrastructure::IClock>(Clock);
        Infrastructure::IoC::RegisterSingleton<Infrastructure::ITimerFactory>(Timers);
        Infrastructure::IoC::RegisterSingleton<Infrastructure::ISleeper>(Sleeper);
    }

    // The container goes first, giving up its references to services that may use the database.
    // The fixture's own Db pointer still supplies the path for releasing the connection, and
    // clearing the settings keeps one test's values out of the next.
    void TearDown() override
    {
        Infrastructure::IoC::Reset();
        Database::SqliteConnection::Release(Db->DatabasePath());
        Settings::ApplicationData::SetLocalSettings(nullptr);
    }

    // Works in whole seconds, so Now returns exactly the value given here.
    void SetNow(qint64 unixSeconds) { Clock->SetUtcNow(QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC)); }
    qint64 Now() const { return Clock->UtcNow().toSecsSinceEpoch(); }

    // The fakes are created with the fixture object, and googletest makes a new one per test, so
    // recorded calls and set replies do not carry over.
    std::shared_ptr<API::FakeDataService> DataService = std::make_shared<API::FakeDataService>();
    std::shared_ptr<Platform::FakeClock> Clock
        = std::make_shared<Platform::FakeClock>(QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    std::shared_ptr<Platform::FakeTimerFactory> Timers = std::make_shared<Platform::FakeTimerFactory>();
    std::shared_ptr<Platform::FakeSleeper> Sleeper = std::make_shared<Platform::FakeSleeper>();
    // Deletes its directory when destroyed, which happens after TearDown has released the
    // connection. Members are destroyed in reverse order, so Db, declared below, is also gone
    // before the files are removed.
    QTemporaryDir Folder;
    std::shared_ptr<Database::DatabaseContext> Db;
};

// Copies the given status, so a test can edit the result without touching the original.
// Description and code are overwritten even when left at their defaults, so the copy then has a
// null description and code 0. The fixed status must not be null.
inline std::shared_ptr<API::Model::Status> MakeEventStatus(const std::shared_ptr<API::Model::Status>& fixed,
                                                      QString description = {}, int code = 0)
{
    auto status = std::make_shared<API::Model::Status>(*fixed);
    status->Description = std::move(description);
    status->Code = code;
    return status;
}

inline std::shared_ptr<API::Model::Team> MakeEventTeam(int id, QString name)
{
    auto team = std::make_shared<API::Model::Team>();
    team->Id = id;
    team->Name = std::move(name);
    return team;
}

// A nullopt means no score yet, which is different from a score of 0.
inline std::shared_ptr<API::Model::Score> MakeEventScore(std::optional<int> current,
                                                    std::optional<int> period1 = std::nullopt)
{
    auto score = std::make_shared<API::Model::Score>();
    score->Current = current;
    score->Period1 = period1;
    return score;
}

// A match between "Home" (id 1) and "Away" (id 2) in the given sport and status.
inline std::shared_ptr<API::Model::Event> MakeMatch(const std::shared_ptr<API::Model::Sport>& sport,
                                                    const std::shared_ptr<API::Model::Status>& status, int id = 100)
{
    auto event = std::make_shared<API::Model::Event>();
    event->Id = id;
    event->Sport = sport;
    // Goes through the copying helper, so each match has its own status object; the sport is
    // shared with the caller.
    event->Status = MakeEventStatus(status);
    event->HomeTeam = MakeEventTeam(1, QStringLiteral("Home"));
    event->AwayTeam = MakeEventTeam(2, QStringLiteral("Away"));
    auto tournament = std::make_shared<API::Model::Tournament>();
    tournament->Name = QStringLiteral("Premier League");
    event->Tournament = tournament;
    return event;
}

// The details reply of one match: the match in a list of its own tournament.
inline std::shared_ptr<API::Model::EventDetails> MakeEventDetails(const std::shared_ptr<API::Model::Event>& event)
{
    // The event and its tournament are placed in the reply by pointer, so a later change to the
    // event is also seen through the details. The event must not be null. Flags on the details
    // keep their defaults, and a test that needs them sets them itself.
    auto group = std::make_shared<API::Model::EventGroup>();
    group->Tournament = event->Tournament;
    group->Events = QList { event };
    auto list = std::make_shared<API::Model::EventList>();
    list->Sport = event->Sport;
    list->Tournaments = QList { group };
    auto details = std::make_shared<API::Model::EventDetails>();
    details->Game = list;
    return details;
}

} // namespace Qorvalynx::Tests
