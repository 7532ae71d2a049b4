/*
 * Gives every list item test its own small world: a database, a favourites helper and fake
 * services, registered in the process-wide container by SetUp and removed again by TearDown. View
 * models made through Build draw on that container, while the test holds the same instances as
 * members, so it can change the clock or the data and then read what was recorded. Toasts and
 * dialogs arrive through global hooks rather than the container. A derived fixture has to run this
 * SetUp before adding its own registrations, because it starts by resetting the container.
 */
#pragma once

#include "data/DatabaseTestSupport.h"
#include "data/FakeFavoritesDataService.h"

#include "api/client/FakeDataService.h"
#include "api/model/Event.h"
#include "api/model/Score.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/repositories/UnitOfWork.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/services/ContentDialogHooks.h"
#include "foundation/services/TransientMessageHooks.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "services/navigation/RecordingNavigationService.h"
#include "services/refresh/LiveChangesService.h"
#include "services/registration/IRegistrationService.h"
#include "viewmodels/common/ItemServices.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QThreadPool>

namespace Qorvalynx::Tests {

using ItemsNavigationRecorder = Qorvalynx::Services::RecordingNavigationService;

// Counts the registrations started; each must come from a change made by the user.
class CountingRegistrationService final : public Services::IRegistrationService
{
public:
    // A QCoro task runs as soon as it is called, so the count has risen even if the caller never
    // awaits the result.
    QCoro::Task<bool> RegisterAsync(bool sync) override
    {
        ++Count;
        // A non-fatal check is needed here, since the fatal form uses a plain return, which a
        // coroutine does not allow. A call with false fails the test but is still counted.
        EXPECT_TRUE(sync);
        co_return true;
    }
    // Leaves Count alone, so retries after an error do not show up in Registrations().
    QCoro::Task<> RegisterIfErrorAsync() override { co_return; }

    int Count = 0;
};

// The services the list items take from the container, over a fresh database, with a fixed
// clock, an in-memory settings container and recorders for registrations, toasts and dialogs.
class ItemsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using Infrastructure::IoC;
        IoC::Reset();
        Settings = Platform::LocalSettingsStore::CreateInMemory();
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(Settings);
        Favorites = std::make_shared<Helpers::FavoritesHelper>(Uow, Source, Bus, Db.Clock);
        // Each service is registered under its interface, and the cast keeps it the same object
        // that the test holds as a member.
        IoC::RegisterSingleton<Infrastructure::IClock>(std::static_pointer_cast<Infrastructure::IClock>(Db.Clock));
        IoC::RegisterSingleton<Repositories::IUnitOfWork>(std::static_pointer_cast<Repositories::IUnitOfWork>(Uow));
        IoC::RegisterSingleton<Helpers::FavoritesHelper>(Favorites);
        IoC::RegisterSingleton<API::IDataService>(std::static_pointer_cast<API::IDataService>(Data));
        IoC::RegisterSingleton<Services::ILiveChangesService>(std::static_pointer_cast<Services::ILiveChangesService>(LiveChanges));
        IoC::RegisterSingleton<Services::INavigationService>(std::static_pointer_cast<Services::INavigationService>(Navigation));
        IoC::RegisterSingleton<Services::IRegistrationService>(std::static_pointer_cast<Services::IRegistrationService>(Registration));
        // Both hooks capture this fixture, so they must be cleared before it is destroyed.
        Services::TransientMessageHooks::SetShow([this](const QString& text, int) { Toasts.push_back(text); });
        Services::ContentDialogHooks::SetShow([this](const QString& view, std::shared_ptr<QObject> viewModel) {
            Dialogs.push_back({view, std::move(viewModel)});
        });
    }

    void TearDown() override
    {
        // Background work may still use the hooks, the settings or the container, so it has to
        // finish before they are taken away.
        QThreadPool::globalInstance()->waitForDone();
        Services::TransientMessageHooks::SetShow({});
        Services::ContentDialogHooks::SetShow({});
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(nullptr);
        Infrastructure::IoC::Reset();
    }

    // Runs an event loop until the task is done, so queued events are also handled while the test
    // waits.
    template <class T>
    static T Wait(QCoro::Task<T> task)
    {
        return QCoro::waitFor(std::move(task));
    }
    // Tasks without a result need their own overload; being no template, it is preferred over the
    // one above.
    static void Wait(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

    // Builds an item the way lists do: through the factory, from a context over the record.
    template <class TItem, class TModel>
    std::shared_ptr<TItem> Build(std::shared_ptr<ViewModels::ModelWrapperContext<TModel>> context)
    {
        return Factory.CreateViewModel<TItem, TModel>(std::move(context));
    }

    // Favorites and the container share this clock object, so a new time also reaches what was
    // built before the call.
    void SetNow(const QDateTime& utc) { Db.Clock->SetUtcNow(utc); }
    qint64 Now() const { return Db.Now(); }

    struct ShownDialog
    {
        QString View;
        std::shared_ptr<QObject> ViewModel;
    };

    // Declared before Uow, whose initializer reads Db.Context. Members are destroyed in reverse
    // order, so the database also outlives this fixture's reference to the unit of work.
    TempDatabase Db;
    std::shared_ptr<Repositories::UnitOfWork> Uow = Repositories::UnitOfWork::Create(Db.Context);
    std::shared_ptr<FakeFavoritesDataService> Source = std::make_shared<FakeFavoritesDataService>();
    std::shared_ptr<Infrastructure::EventAggregator> Bus = std::make_shared<Infrastructure::EventAggregator>();
    // Null until SetUp builds it from the four members it depends on.
    std::shared_ptr<Helpers::FavoritesHelper> Favorites;
    std::shared_ptr<API::FakeDataService> Data = std::make_shared<API::FakeDataService>();
    std::shared_ptr<Services::LiveChangesService> LiveChanges = std::make_shared<Services::LiveChangesService>();
    std::shared_ptr<ItemsNavigationRecorder> Navigation = std::make_shared<ItemsNavigationRecorder>();
    std::shared_ptr<Qorvalynx::Settings::IApplicationDataContainer> Settings;
    Infrastructure::ViewModelFactory Factory;
    std::shared_ptr<CountingRegistrationService> Registration = std::make_shared<CountingRegistrationService>();
    // The registrations started so far.
    int Registrations() const { return Registration->Count; }
    QStringList Toasts;
    std::vector<ShownDialog> Dialogs;
};

inline std::shared_ptr<API::Model::Team> MakeItemTeam(int id, const QString& name)
{
    auto team = std::make_shared<API::Model::Team>();
    team->Id = id;
    team->Name = name;
    team->Sport = API::Model::Sport::Football();
    return team;
}

} // namespace Qorvalynx::Tests
