#pragma once

#include "viewmodels/common/PlayerRankingRacingTestSupport.h"

#include "data/DatabaseTestSupport.h"
#include "data/FakeFavoritesDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/repositories/UnitOfWork.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "services/registration/IRegistrationService.h"

#include "common/ViewTestHost.h"

#include "foundation/mvvm/ViewModelCollection.h"
#include "viewmodels/ViewModelsRegistration.h"
#include "views/ViewRegistry.h"

#include <algorithm>
#include <functional>
#include <memory>

// Shows the views of the player, rankings and motor-racing tabs over their real view models and the
// fake data service, in a window, and fails on any QML warning.
namespace PlayerViewsTests {

using Qorvalynx::Tests::TextOf;

class QuietRegistrationService final : public Qorvalynx::Services::IRegistrationService
{
public:
    QCoro::Task<bool> RegisterAsync(bool) override { co_return true; }
    QCoro::Task<> RegisterIfErrorAsync() override { co_return; }
};

class PlayerViewsFixture : public PlayerRankingRacingTests::ViewModelFixture
{
protected:
    void SetUp() override
    {
        ViewModelFixture::SetUp();
        // Team and player rows read their followed state from the favourites.
        using Qorvalynx::Infrastructure::IoC;
        settings = Qorvalynx::Platform::LocalSettingsStore::CreateInMemory();
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(settings);
        favorites = std::make_shared<Qorvalynx::Helpers::FavoritesHelper>(uow, favoritesSource, bus, db.Clock);
        IoC::RegisterSingleton<Qorvalynx::Repositories::IUnitOfWork>(std::static_pointer_cast<Qorvalynx::Repositories::IUnitOfWork>(uow));
        IoC::RegisterSingleton<Qorvalynx::Helpers::FavoritesHelper>(favorites);
        IoC::RegisterSingleton<Qorvalynx::Services::IRegistrationService>(
            std::static_pointer_cast<Qorvalynx::Services::IRegistrationService>(std::make_shared<QuietRegistrationService>()));
        Qorvalynx::ViewModels::ViewModelsRegistration::RegisterPlayerRankingAndRacingViewModels();
        // The real view files, whatever an earlier test registered in their place.
        for (const auto& [name, source] : Qorvalynx::Views::GeneratedViewFiles())
            Qorvalynx::Views::ViewRegistry::Register(name, QUrl(source));
        // Pictures the test data names do not exist; a picture that fails to open is no fault of the view.
        viewHost = std::make_unique<Qorvalynx::Tests::ViewTestHost>(
            QSize(480, 900), true, QStringList { QStringLiteral("Image:"), QStringLiteral("CustomImageTemplate: Cannot find member data") });
    }

    void TearDown() override
    {
        delete view;
        view = nullptr;
        const QString warnings = viewHost->Finish();
        viewHost.reset();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
        ViewModelFixture::TearDown();
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(nullptr);
    }

    // The view paired with the view model, given it as its data context and shown in the window.
    QQuickItem* Show(QObject* viewModel, QSizeF size = QSizeF(480, 900))
    {
        view = viewHost->ShowView(viewModel, size, Qorvalynx::Tests::ViewTestHost::Context::BeforePlacing);
        if (view)
            Settle();
        return view;
    }

    // Runs what the view models queued (their loads finish on the event loop).
    static void Pump()
    {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Gives a tab what it shows and activates it, letting its loads finish.
    template <class Tab, class Argument>
    static void Open(Tab& tab, const Argument& argument)
    {
        tab.Handle(argument);
        Pump();
        tab.Activate();
        Pump();
    }

    // Lets the lists lay out their rows.
    void Settle()
    {
        for (int round = 0; round < 3; ++round) {
            QTest::qWait(10);
            if (view)
                ForEach(view, [](QQuickItem* item) {
                    if (item->inherits("QQuickItemView"))
                        QMetaObject::invokeMethod(item, "forceLayout");
                });
            QCoreApplication::processEvents();
        }
    }

    static void ForEach(QQuickItem* root, const std::function<void(QQuickItem*)>& visit)
    {
        Qorvalynx::Tests::ViewTestHost::ForEachItem(root, visit);
    }

    // The shown items of that name (visible or not), in tree order.
    static QList<QQuickItem*> FindAll(QQuickItem* root, const QString& name)
    {
        QList<QQuickItem*> found;
        ForEach(root, [&](QQuickItem* item) {
            if (item->objectName() == name)
                found << item;
        });
        return found;
    }

    static QQuickItem* Find(QQuickItem* root, const QString& name)
    {
        const auto all = FindAll(root, name);
        return all.isEmpty() ? nullptr : all.first();
    }


    // The rows of a list, top to bottom (the delegates the list has made and not pooled).
    static QList<QQuickItem*> Rows(QQuickItem* list)
    {
        QList<QQuickItem*> rows;
        QQuickItem* inner = list && list->inherits("QQuickListView") ? list : nullptr;
        if (!inner)
            ForEach(list, [&](QQuickItem* item) {
                if (!inner && item->inherits("QQuickListView"))
                    inner = item;
            });
        if (!inner)
            return rows;
        auto* content = inner->property("contentItem").value<QQuickItem*>();
        if (!content)
            return rows;
        for (QQuickItem* child : content->childItems()) {
            if (child->isVisible() && child->property("item").isValid())
                rows << child;
        }
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return rows;
    }

    static QStringList RowNames(QQuickItem* list)
    {
        QStringList names;
        for (QQuickItem* row : Rows(list))
            names << row->objectName();
        return names;
    }

    Qorvalynx::Tests::TempDatabase db;
    std::shared_ptr<Qorvalynx::Repositories::UnitOfWork> uow = Qorvalynx::Repositories::UnitOfWork::Create(db.Context);
    std::shared_ptr<Qorvalynx::Tests::FakeFavoritesDataService> favoritesSource = std::make_shared<Qorvalynx::Tests::FakeFavoritesDataService>();
    std::shared_ptr<Qorvalynx::Infrastructure::EventAggregator> bus = std::make_shared<Qorvalynx::Infrastructure::EventAggregator>();
    std::shared_ptr<Qorvalynx::Helpers::FavoritesHelper> favorites;
    std::shared_ptr<Qorvalynx::Settings::IApplicationDataContainer> settings;
    std::unique_ptr<Qorvalynx::Tests::ViewTestHost> viewHost;
    QQuickItem* view = nullptr;
};

} // namespace PlayerViewsTests
