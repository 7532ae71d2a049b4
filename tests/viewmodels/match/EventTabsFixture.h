/*
 * Supplies the shared setup for tests of the match tabs: the services from ItemsTest plus a share
 * service that records calls. Tests set replies on data before loading, then read data->Calls and
 * share->shared to see what was requested or shared. MakeEvent provides a complete sample match to
 * load.
 */
#pragma once

#include "api/client/FakeDataService.h"
#include "viewmodels/common/ItemsTestFixture.h"
#include "api/model/Event.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "services/sharing/IShareService.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace EventTabsTesting {

// One recorded share. The screenshot overload leaves element null, and the element overload leaves
// withScreenshot false.
struct SharedStatus
{
    QString title;
    QString text;
    bool withScreenshot = false;
    QObject* element = nullptr;
};

class RecordingShareService final : public Qorvalynx::Services::IShareService
{
public:
    void ShareStatus(QString title, QString text, bool withScreenshot) override
    {
        shared.push_back({ std::move(title), std::move(text), withScreenshot, nullptr });
    }
    // The co_return makes this a coroutine that finishes without suspending. Arguments are taken
    // by value, so they stay valid inside the coroutine frame.
    QCoro::Task<> ShareStatus(QString title, QString text, QObject* element) override
    {
        shared.push_back({ std::move(title), std::move(text), false, element });
        co_return;
    }

    std::vector<SharedStatus> shared;
};

// The item services of the list items (database, favourites, navigation and dialog recorders)
// plus a recording share service, for every test.
class EventTabsFixture : public Qorvalynx::Tests::ItemsTest
{
protected:
    void SetUp() override
    {
        using Qorvalynx::Infrastructure::IoC;
        // Must come first, because Settings and Data are copied from the base right after it. The
        // lower-case members point to the same objects.
        ItemsTest::SetUp();
        settings = Settings;
        data = Data;
        // The member keeps the concrete type so tests can read the recorded entries, while the
        // container knows the object by its interface.
        share = std::make_shared<RecordingShareService>();
        IoC::RegisterSingleton<Qorvalynx::Services::IShareService>(
            std::static_pointer_cast<Qorvalynx::Services::IShareService>(share));
    }

    // Lets queued work (detached loads, merges) run.
    static void Drain()
    {
        // One pass can queue further work, so several are made. The number is fixed: a chain that
        // needs more than five passes is still unfinished on return.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    // Counts calls whose name matches exactly, with any arguments: a log of A, B, A gives 2 for A.
    int CallCount(const QString& name) const
    {
        int count = 0;
        for (const auto& call : data->Calls)
            count += call.first == name ? 1 : 0;
        return count;
    }

    // The status and sport are stored as passed, not copied, so editing them through the event
    // changes the caller's object too. Team ids 10 and 20 and tournament id 5 are the same for
    // every event made here.
    static std::shared_ptr<Qorvalynx::API::Model::Event> MakeEvent(
        int id, const std::shared_ptr<Qorvalynx::API::Model::Status>& status = Qorvalynx::API::Model::Status::Finished(),
        const std::shared_ptr<Qorvalynx::API::Model::Sport>& sport = Qorvalynx::API::Model::Sport::Football())
    {
        using namespace Qorvalynx::API::Model;
        auto event = std::make_shared<Event>();
        event->Id = id;
        event->Status = status;
        event->Sport = sport;
        event->HomeTeam = std::make_shared<Team>();
        event->HomeTeam->Id = 10;
        event->HomeTeam->Name = QStringLiteral("Home FC");
        event->HomeTeam->Sport = sport;
        event->AwayTeam = std::make_shared<Team>();
        event->AwayTeam->Id = 20;
        event->AwayTeam->Name = QStringLiteral("Away FC");
        event->AwayTeam->Sport = sport;
        event->Tournament = std::make_shared<Tournament>();
        event->Tournament->Id = 5;
        event->Tournament->Name = QStringLiteral("League");
        return event;
    }

    std::shared_ptr<Qorvalynx::Settings::IApplicationDataContainer> settings;
    std::shared_ptr<Qorvalynx::API::FakeDataService> data;
    std::shared_ptr<RecordingShareService> share;
};

} // namespace EventTabsTesting
