/*
 * Shared base for the shell tests: it swaps the process-wide services for fakes and gives each
 * test the objects to build a client from. SetUp fills the container and the static settings and
 * analytics slots, and TearDown empties them again so that nothing reaches the next test. Tests
 * script and inspect the fakes through the fixture's members, which the code under test shares by
 * pointer.
 */
#pragma once

#include "data/sync/ISyncService.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/INotificationSettings.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeAnalyticsClient.h"
#include "platform/fakes/FakeSleeper.h"
#include "services/analytics/Analytics.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"

#include <gtest/gtest.h>

namespace ShellTests {

using namespace Qorvalynx;

// Answers every synchronisation with Result, after an optional hook.
class FakeSyncService final : public Sync::ISyncService
{
public:
    QCoro::Task<bool> Sync(bool checkProfile, bool isCancellable) override
    {
        // Recorded before the hook runs, so OnSync already sees the current call in the list.
        Calls.append({checkProfile, isCancellable});
        if (OnSync)
            OnSync();
        // Read after the hook, so OnSync may still change the outcome of the running call.
        co_return Result;
    }
    // Drops the handler, so no completion event is ever raised through this fake.
    int AddSyncCompleted(SyncCompletedHandler) override { return 0; }
    void RemoveSyncCompleted(int) override {}

    // One pair per call, in call order: checkProfile first, isCancellable second.
    QList<QPair<bool, bool>> Calls;
    bool Result = true;
    std::function<void()> OnSync;
};

// A clean container with in-memory settings, a recording analytics client and a sleeper that does
// not wait.
struct ShellFixture : ::testing::Test
{
    void SetUp() override
    {
        // Reset comes first, because registrations left by an earlier test would otherwise survive
        // into this one.
        Infrastructure::IoC::Reset();
        settingsContainer = Platform::LocalSettingsStore::CreateInMemory();
        Settings::ApplicationData::SetLocalSettings(settingsContainer);
        Infrastructure::IoC::RegisterSingleton<Infrastructure::ISleeper>(std::static_pointer_cast<Infrastructure::ISleeper>(sleeper));
        Services::Analytics::SetTracker(analytics);
        // Resolved last, once the in-memory settings and the sleeper are in place.
        applicationSettings = Infrastructure::IoC::Resolve<Settings::IApplicationSettings>();
    }
    void TearDown() override
    {
        Services::Analytics::SetTracker(nullptr);
        Infrastructure::IoC::Reset();
        // The static slot would otherwise keep this test's settings container alive after the
        // fixture is gone.
        Settings::ApplicationData::SetLocalSettings(nullptr);
    }

    std::shared_ptr<Settings::IApplicationDataContainer> settingsContainer;
    std::shared_ptr<Platform::FakeSleeper> sleeper = std::make_shared<Platform::FakeSleeper>();
    std::shared_ptr<Platform::FakeAnalyticsClient> analytics = std::make_shared<Platform::FakeAnalyticsClient>();
    std::shared_ptr<Settings::IApplicationSettings> applicationSettings;
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    std::shared_ptr<Services::Fakes::FakeTransientMessagePresenter> messages =
        std::make_shared<Services::Fakes::FakeTransientMessagePresenter>();
    std::shared_ptr<FakeSyncService> sync = std::make_shared<FakeSyncService>();
    std::shared_ptr<Platform::InMemoryCredentialStore> credentials = std::make_shared<Platform::InMemoryCredentialStore>();
};

} // namespace ShellTests
