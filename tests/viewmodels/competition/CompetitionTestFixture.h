/*
 * Runs competition view models against fakes and a temporary database, and records the toasts and
 * dialogs they ask for. SetUp fills the container and sets the hooks, a test then builds its
 * screens and waits with WaitFor or Drain, and TearDown lets the remaining work finish before it
 * fails the test for each logged exception. The container, the hooks and the settings store are
 * global, so they are set anew for each test and cleared after it.
 */
#pragma once

#include <gtest/gtest.h>

#include "api/client/FakeDataService.h"
#include "data/DatabaseTestSupport.h"
#include "data/FakeFavoritesDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/repositories/UnitOfWork.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "foundation/LoggedExceptions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/services/ContentDialogHooks.h"
#include "foundation/services/IRefreshService.h"
#include "foundation/services/TransientMessageHooks.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/IApplicationSettings.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "services/navigation/RecordingNavigationService.h"
#include "services/refresh/LiveChangesService.h"
#include "services/sharing/IShareService.h"

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>

#include <functional>

namespace Qorvalynx::Tests::Competitions {

// Holds the latest action without ever running it, so no refresh happens behind a test's back.
class CompetitionFakeRefreshService final : public Services::IRefreshService
{
public:
    void RegisterAction(std::function<void()> action) override { _action = std::move(action); }

private:
    std::function<void()> _action;
};

using CompetitionFakeNavigationService = Qorvalynx::Services::RecordingNavigationService;

// Keeps the values of the last share and counts them all.
class CompetitionFakeShareService final : public Services::IShareService
{
public:
    void ShareStatus(QString title, QString text, bool withScreenshot) override
    {
        Title = title;
        Text = text;
        WithScreenshot = withScreenshot;
        ++Shares;
    }
    QCoro::Task<> ShareStatus(QString title, QString text, QObject*) override
    {
        // Passes on to the other overload, so both kinds of share raise the count by one; this one
        // is recorded as having a screenshot.
        ShareStatus(title, text, true);
        co_return;
    }

    QString Title;
    QString Text;
    bool WithScreenshot = false;
    int Shares = 0;
};

// A fresh container with a fake service client, navigation, sharing and refresh timer, in-memory
// settings, and recorders of transient messages and opened dialogs.
class CompetitionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Infrastructure::IoC::Reset();
        // In place before the helper and the services are built, so that settings read from here
        // on come from memory.
        Settings::ApplicationData::SetLocalSettings(Platform::LocalSettingsStore::CreateInMemory());
        data = std::make_shared<API::FakeDataService>();
        // Built on the same unit of work that is registered next, so the helper and whatever
        // resolves it from the container work on one database.
        favorites = std::make_shared<Helpers::FavoritesHelper>(uow, favoritesSource, favoritesBus, db.Clock);
        Infrastructure::IoC::RegisterSingleton<Repositories::IUnitOfWork>(std::static_pointer_cast<Repositories::IUnitOfWork>(uow));
        Infrastructure::IoC::RegisterSingleton<Helpers::FavoritesHelper>(favorites);
        navigation = std::make_shared<CompetitionFakeNavigationService>();
        share = std::make_shared<CompetitionFakeShareService>();
        Infrastructure::IoC::RegisterSingleton<API::IDataService>(std::static_pointer_cast<API::IDataService>(data));
        Infrastructure::IoC::RegisterSingleton<Services::INavigationService>(
            std::static_pointer_cast<Services::INavigationService>(navigation));
        Infrastructure::IoC::RegisterSingleton<Services::IShareService>(std::static_pointer_cast<Services::IShareService>(share));
        Infrastructure::IoC::RegisterSingleton<Services::IRefreshService>(
            std::static_pointer_cast<Services::IRefreshService>(std::make_shared<CompetitionFakeRefreshService>()));
        Infrastructure::IoC::RegisterSingleton<Services::ILiveChangesService>(
            std::static_pointer_cast<Services::ILiveChangesService>(std::make_shared<Services::LiveChangesService>()));
        // Adds to both lists in one go, so a text and its duration share an index.
        Services::TransientMessageHooks::SetShow([this](const QString& text, int durationMs) {
            toasts.append(text);
            toastDurations.append(durationMs);
        });
        Services::ContentDialogHooks::SetShow([this](const QString& viewName, std::shared_ptr<QObject> viewModel) {
            dialogs.append(viewName);
            // Holding the pointer keeps the view model alive after the call, so a test can inspect
            // it or act on it. Its index matches the view name in dialogs.
            dialogViewModels.push_back(std::move(viewModel));
        });
    }

    void TearDown() override
    {
        // Pool work has to end first, because it may queue continuations that the next line runs.
        // Only then is the log read, so that late failures are still reported.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // Nothing the screens started may have failed unseen.
        for (const auto& message : logged.messages)
            ADD_FAILURE() << "logged exception: " << message.toStdString();
        // Puts a fresh, unused instance in place of the one the screens worked with, while the
        // other services are still registered.
        Infrastructure::IoC::RegisterSingleton<Services::ILiveChangesService>(
            std::static_pointer_cast<Services::ILiveChangesService>(std::make_shared<Services::LiveChangesService>()));
        // The hooks capture this fixture, so they must not outlive it.
        Services::TransientMessageHooks::SetShow({});
        Services::ContentDialogHooks::SetShow({});
        Infrastructure::IoC::Reset();
        Settings::ApplicationData::SetLocalSettings(nullptr);
    }

    std::shared_ptr<Settings::IApplicationSettings> Settings() const
    {
        return Infrastructure::IoC::Resolve<Settings::IApplicationSettings>();
    }

    // Runs the event loop until the condition holds (thread-pool work and queued continuations).
    static bool WaitFor(const std::function<bool()>& condition)
    {
        // Returns false after five seconds instead of failing the test itself, so callers have to
        // check the result.
        return QTest::qWaitFor([&] {
            // Waits for the pool in steps of at most 10 ms, so that the event loop and the
            // condition get their turn even while a job runs on.
            QThreadPool::globalInstance()->waitForDone(10);
            return condition();
        }, 5000);
    }

    // Lets every pending continuation run.
    static void Drain()
    {
        // A continuation may start new pool work, which queues another continuation in turn. Each
        // round settles one such step, so a chain of more than five can still have work left.
        for (int i = 0; i < 5; ++i) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }

    // The names of the calls to the data service in the order made, with repeats kept, so tests
    // can check both order and number.
    QStringList CallNames() const
    {
        QStringList names;
        for (const auto& call : data->Calls)
            names.append(call.first);
        return names;
    }

    // Declared first and so destroyed last: it is there for as long as the members below.
    LoggedExceptions logged;
    TempDatabase db;
    // Needs the database above to exist already. Members are built in this order and destroyed in
    // reverse, so keep db before uow.
    std::shared_ptr<Repositories::UnitOfWork> uow = Repositories::UnitOfWork::Create(db.Context);
    std::shared_ptr<FakeFavoritesDataService> favoritesSource = std::make_shared<FakeFavoritesDataService>();
    std::shared_ptr<Infrastructure::EventAggregator> favoritesBus = std::make_shared<Infrastructure::EventAggregator>();
    std::shared_ptr<Helpers::FavoritesHelper> favorites;
    std::shared_ptr<API::FakeDataService> data;
    std::shared_ptr<CompetitionFakeNavigationService> navigation;
    std::shared_ptr<CompetitionFakeShareService> share;
    QStringList toasts;
    QList<int> toastDurations;
    QStringList dialogs;
    std::vector<std::shared_ptr<QObject>> dialogViewModels;
};

} // namespace Qorvalynx::Tests::Competitions
