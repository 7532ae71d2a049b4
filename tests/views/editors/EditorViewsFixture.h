#pragma once

#include "viewmodels/home/HomeTestSupport.h"

#include "foundation/infrastructure/IViewModelFactory.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/tile/ILiveTileService.h"
#include "views/View.h"
#include "views/ViewLocator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

namespace Qorvalynx::Tests::EditorViews {

// The home fixture's container (fake service client, settings, recording launcher, navigation and
// dialogs) with the settings services, a QML engine that fails the test on any warning, and a
// window that shows the views under test.
class EditorViewsFixture : public Home::HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        using Infrastructure::IoC;
        IoC::RegisterSingleton<Services::IRegistrationService>(registration);
        IoC::RegisterSingleton<Services::ILiveTileService>(std::make_shared<Services::Fakes::FakeLiveTileService>());
        IoC::RegisterSingleton<Services::DisableNotificationsHelper>(std::make_shared<Services::DisableNotificationsHelper>(
            registration, IoC::Resolve<Settings::IApplicationSettings>(), clock,
            std::make_shared<Services::Fakes::FakeTransientMessagePresenter>()));
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(engine.get(), &QQmlEngine::warnings, engine.get(), [this](const QList<QQmlError>& list) {
            for (const QQmlError& error : list) {
                // Pictures of the fake service's addresses cannot load here; that is no fault of a view.
                if (error.description().contains(QStringLiteral("QQuickImage:")))
                    continue;
                warnings << error.toString();
            }
        });
        window = std::make_unique<QQuickWindow>();
        window->resize(480, 900);
    }

    void TearDown() override
    {
        shown.clear();
        created.clear();
        window.reset();
        engine.reset();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        HomeFixture::TearDown();
    }

    // The view of the view model, found by name, with the view model as data context, in the window.
    QQuickItem* Show(QObject* viewModel)
    {
        QQuickItem* view = Views::ViewLocator::LocateForModel(viewModel, engine.get());
        EXPECT_NE(view, nullptr) << "no view for " << viewModel->metaObject()->className();
        if (!view)
            return nullptr;
        Views::SetDataContext(view, viewModel);
        view->setSize(QSizeF(480, 900));
        view->setParentItem(window->contentItem());
        shown.emplace_back(view);
        Pump();
        return view;
    }

    // A template of the resources module on its own, showing the item.
    QQuickItem* ShowTemplate(const QString& templateName, QObject* item)
    {
        QQmlComponent component(engine.get());
        component.setData("import Qorvalynx.Resources\n" + templateName.toUtf8() + " { }\n", QUrl(QStringLiteral("qrc:/EditorTemplateScene.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(root, nullptr) << component.errorString().toStdString();
        if (!root)
            return nullptr;
        root->setProperty("item", QVariant::fromValue(item));
        root->setParentItem(window->contentItem());
        created.emplace_back(root);
        return root;
    }

    template<typename T = QQuickItem>
    static T* Named(QObject* root, const QString& name)
    {
        return root ? root->findChild<T*>(name) : nullptr;
    }

    static QString Text(QObject* root, const QString& name)
    {
        QObject* element = Named<QObject>(root, name);
        return element ? element->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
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

    // The template a row was built from ("SearchTeamTemplate").
    static QString TemplateOf(const QQuickItem* row)
    {
        const QString name = QString::fromLatin1(row->metaObject()->className());
        const int cut = name.indexOf(QStringLiteral("_QML"));
        return cut < 0 ? name : name.left(cut);
    }

    static QStringList Templates(QQuickItem* listView)
    {
        QStringList names;
        for (QQuickItem* row : Rows(listView))
            names << TemplateOf(row);
        return names;
    }

    std::shared_ptr<Infrastructure::IViewModelFactory> Factory() const
    {
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    }

    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::vector<std::unique_ptr<QQuickItem>> shown;
    std::vector<std::unique_ptr<QQuickItem>> created;
    QStringList warnings;
};

} // namespace Qorvalynx::Tests::EditorViews
