/*
 * Provides the environment in which home page view models run in tests: a filled service container
 * whose outside edges are fakes owned by the fixture. SetUp wires the container, the settings and
 * the database in a fixed order, and TearDown undoes the parts that outlive a test. Tests steer
 * the fakes through the fixture's members and read back what was recorded there. Services that
 * only some pages need are added on request by the Register methods, which resolve from the
 * container and therefore have to be called after SetUp.
 */
#pragma once

#include "api/client/FakeDataService.h"
#include "data/DataServicesRegistration.h"
#include "data/database/DatabaseContext.h"
#include "data/database/SqliteConnection.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeLauncher.h"
#include "platform/fakes/FakeStatusBar.h"
#include "data/sync/ISyncService.h"
#include "foundation/settings/IApplicationSettings.h"
#include "platform/InMemoryCredentialStore.h"
#include "services/dialogs/IDialogService.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"
#include "services/tile/ILiveTileService.h"
#include "services/navigation/RecordingNavigationService.h"
#include "services/refresh/ISportService.h"
#include "services/refresh/SportService.h"
#include "services/ServicesRegistration.h"

#include "common/WaitUntil.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace Qorvalynx::Tests::Home {

using Tests::WaitUntil;

using RecordingNavigationService = Qorvalynx::Services::RecordingNavigationService;

// Records every message dialog; tests press its buttons through the kept actions.
class RecordingDialogService final : public Services::IDialogService
{
public:
    // One recorded call. Parts that the chosen overload does not have stay empty, so check an
    // action before pressing it for a dialog with fewer buttons.
    struct Dialog
    {
        QString Title;
        QString Message;
        QString PrimaryText;
        Action PrimaryAction;
        QString SecondaryText;
        Action SecondaryAction;
    };

    // Like the other overloads, this finishes at once without running an action, so code that
    // awaits the dialog goes on as if it had been closed. A button press happens when the test
    // calls the stored action.
    QCoro::Task<> ShowMessageDialog(QString title, QString message) override
    {
        Dialogs.append({ title, message, {}, {}, {}, {} });
        co_return;
    }
    QCoro::Task<> ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction) override
    {
        Dialogs.append({ title, message, primaryText, primaryAction, {}, {} });
        co_return;
    }
    QCoro::Task<> ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction,
                                    QString secondaryText, Action secondaryAction) override
    {
        Dialogs.append({ title, message, primaryText, primaryAction, secondaryText, secondaryAction });
        co_return;
    }

    QList<Dialog> Dialogs;
};

// A container with in-memory settings, a database in a temporary folder, the fake service client,
// a fixed clock and recording navigation, dialogs and launcher.
class HomeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from an empty container, whatever an earlier test has registered.
        Infrastructure::IoC::Reset();
        settings = Platform::LocalSettingsStore::CreateInMemory();
        Settings::ApplicationData::SetLocalSettings(settings);
        Infrastructure::IoC::RegisterSingleton<Infrastructure::IClock>(clock);
        Infrastructure::IoC::RegisterSingleton<API::IDataService>(data);
        Infrastructure::IoC::RegisterSingleton<Platform::IStatusBar>(std::make_shared<Platform::FakeStatusBar>());
        Repositories::DataServicesRegistration::RegisterServices();
        // The database lives in this fixture's temporary folder and shares the fake clock, so its
        // files are separate for each test.
        database = std::make_shared<Database::DatabaseContext>(folder.path(), clock);
        Infrastructure::IoC::RegisterSingleton<Database::DatabaseContext>(database);
        Services::ServicesRegistration::RegisterServices();
        // Navigation and dialogs are registered after RegisterServices, so that no registration
        // made in there for the same interfaces can follow and take their place.
        Infrastructure::IoC::RegisterSingleton<Services::INavigationService>(navigation);
        Infrastructure::IoC::RegisterSingleton<Services::IDialogService>(dialogs);
        Helpers::Launchers::SetLauncher(launcher);
    }

    void TearDown() override
    {
        // The launcher and the local settings are set through static calls outside the container,
        // so resetting the container does not clear them and each is cleared by hand.
        Helpers::Launchers::SetLauncher(nullptr);
        Infrastructure::IoC::Reset();
        // The container lets go of its services first, then the connection for this file is
        // released, before the temporary folder is removed with the fixture. The path comes from
        // the database member, which still holds the context here.
        Database::SqliteConnection::Release(database->DatabasePath());
        Settings::ApplicationData::SetLocalSettings(nullptr);
    }

    // Device registration (the given fake), the live tile and notification muting, for the home page.
    void RegisterNotificationServices(const std::shared_ptr<Services::Fakes::FakeRegistrationService>& registration,
        const std::shared_ptr<Services::ILiveTileService>& tile,
        const std::shared_ptr<Services::Fakes::FakeTransientMessagePresenter>& messages)
    {
        using Infrastructure::IoC;
        IoC::RegisterSingleton<Services::IRegistrationService>(registration);
        IoC::RegisterSingleton<Services::ILiveTileService>(tile);
        // The helper gets the same registration object, clock and presenter as the test holds, so
        // a test can move the time and see the calls and messages that follow.
        IoC::RegisterSingleton<Services::DisableNotificationsHelper>(std::make_shared<Services::DisableNotificationsHelper>(
            registration, IoC::Resolve<Settings::IApplicationSettings>(), clock, messages));
    }
    // The same with a fake tile and a fake message presenter.
    void RegisterNotificationServices(const std::shared_ptr<Services::Fakes::FakeRegistrationService>& registration)
    {
        // The tile and the presenter made here are not handed back. A test that wants to check
        // messages calls the longer overload with its own presenter.
        RegisterNotificationServices(registration, std::make_shared<Services::Fakes::FakeLiveTileService>(),
            std::make_shared<Services::Fakes::FakeTransientMessagePresenter>());
    }

    // What the social sign-in client is built with here: the fixture's settings, credentials kept in
    // memory and the given message presenter.
    Services::SocialMediaClientFacilities SignInFacilities(const std::shared_ptr<Services::Fakes::FakeTransientMessagePresenter>& messages)
    {
        Services::SocialMediaClientFacilities facilities;
        facilities.LocalSettings = settings;
        // Each call makes a new credential store, so credentials are not carried from one client
        // to the next, while the settings are the ones the whole fixture uses.
        facilities.CredentialStore = std::make_shared<Platform::InMemoryCredentialStore>();
        facilities.TransientMessages = messages;
        facilities.Configuration = Services::SignInConfiguration {};
        return facilities;
    }

    // The shell services the home page resolves: device registration (the given fake), the live tile,
    // notification muting and the social sign-in client.
    void RegisterShellServices(const std::shared_ptr<Services::Fakes::FakeRegistrationService>& registration)
    {
        using Infrastructure::IoC;
        // One presenter serves both the muting helper and the sign-in client, so their messages
        // end up in the same place.
        auto messages = std::make_shared<Services::Fakes::FakeTransientMessagePresenter>();
        RegisterNotificationServices(registration, std::make_shared<Services::Fakes::FakeLiveTileService>(), messages);
        IoC::RegisterSingleton<Services::SocialMediaClient>(std::make_shared<Services::SocialMediaClient>(
            IoC::Resolve<Sync::ISyncService>(), registration, data, IoC::Resolve<Settings::IApplicationSettings>(),
            SignInFacilities(messages)));
    }

    // Lets queued work (UI-thread hops, finished worker tasks) run.
    static void Pump(int rounds = 20)
    {
        // Each round handles pending events for up to 5 ms and returns early when there are none,
        // so the default 20 rounds aim at 100 ms at most. Work that is queued later than that is
        // missed: use WaitUntil for a result that must come, and Pump to show that nothing more
        // happens.
        for (int i = 0; i < rounds; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Declared first and therefore destroyed last, so the folder is deleted after the database
    // object that uses it is gone.
    QTemporaryDir folder;
    std::shared_ptr<Settings::IApplicationDataContainer> settings;
    // The time stands at noon UTC on 17 December 2026, twelve hours from either midnight. Tests
    // that need matches on the current day take their start from this clock.
    std::shared_ptr<Platform::FakeClock> clock =
        std::make_shared<Platform::FakeClock>(QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC));
    std::shared_ptr<API::FakeDataService> data = std::make_shared<API::FakeDataService>();
    std::shared_ptr<Database::DatabaseContext> database;
    // The result of going home is set while the member is built, so it is in place before SetUp
    // registers the service.
    std::shared_ptr<RecordingNavigationService> navigation = [] { auto n = std::make_shared<RecordingNavigationService>(); n->GoHomeResult = true; return n; }();
    std::shared_ptr<RecordingDialogService> dialogs = std::make_shared<RecordingDialogService>();
    std::shared_ptr<Platform::FakeLauncher> launcher = std::make_shared<Platform::FakeLauncher>();
};

} // namespace Qorvalynx::Tests::Home
