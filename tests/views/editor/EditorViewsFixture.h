#pragma once

#include "viewmodels/home/HomeTestSupport.h"

#include "foundation/infrastructure/IViewModelFactory.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/tile/ILiveTileService.h"

#include "common/ViewTestHost.h"

#include <memory>
#include <vector>

namespace Qorvalynx::Tests::EditorViews {

using Qorvalynx::Tests::FindNamed;
using Qorvalynx::Tests::TextOf;

using Tests::WaitUntil;

// The home fixture's container (fake service client, settings, recording launcher, navigation and
// dialogs) with the settings services and the shared view-test host; any QML warning fails the test.
class EditorViewsFixture : public Home::HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        RegisterNotificationServices(registration);
        host = std::make_unique<ViewTestHost>(QSize(480, 900), false);
    }

    void TearDown() override
    {
        const QString warnings = host->Finish();
        host.reset();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
        HomeFixture::TearDown();
    }

    // The view of the view model, found by name, with the view model as data context, in the window.
    QQuickItem* Show(QObject* viewModel)
    {
        QQuickItem* view = host->ShowView(viewModel, QSizeF(480, 900), ViewTestHost::Context::BeforePlacing);
        if (view)
            Pump();
        return view;
    }

    // A template of the resources module on its own, showing the item.
    QQuickItem* ShowTemplate(const QString& templateName, QObject* item) { return host->ShowTemplate(templateName, item, 0); }

    template<typename T = QQuickItem>
    static T* Named(QObject* root, const QString& name)
    {
        return root ? root->findChild<T*>(name) : nullptr;
    }

    // The rows the inner list view has built, in their order on screen.
    static std::vector<QQuickItem*> Rows(QQuickItem* listView)
    {
        std::vector<QQuickItem*> rows;
        if (!listView)
            return rows;
        QMetaObject::invokeMethod(listView, "forceLayout");
        auto* content = listView->property("contentItem").value<QQuickItem*>();
        if (!content)
            return rows;
        for (QQuickItem* child : content->childItems()) {
            if (child->isVisible() && child->height() > 0)
                rows.push_back(child);
        }
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return rows;
    }

    static QStringList Templates(QQuickItem* listView)
    {
        QStringList names;
        for (QQuickItem* row : Rows(listView))
            names << ViewTestHost::TemplateOf(row);
        return names;
    }

    std::shared_ptr<Infrastructure::IViewModelFactory> Factory() const
    {
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    }

    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    std::unique_ptr<ViewTestHost> host;
};

} // namespace Qorvalynx::Tests::EditorViews
