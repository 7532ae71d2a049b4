#pragma once

#include "viewmodels/eventtabs/EventTabsFixture.h"

#include "views/ViewLocator.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace EventViewsTesting {

// The services of the event page's tabs over the fake data service, a QML engine and a window; a
// QML warning of any kind fails the test.
class EventViewsFixture : public EventTabsTesting::EventTabsFixture
{
protected:
    void SetUp() override
    {
        EventTabsFixture::SetUp();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            // Pictures of the fake service's addresses cannot load here; that is no fault of a view.
            for (const auto& error : errors) {
                if (!error.description().contains(QStringLiteral("QQuickImage: ")))
                    warnings.append(error.toString());
            }
        });
        window = std::make_unique<QQuickWindow>();
        window->resize(420, 900);
        window->show();
    }

    void TearDown() override
    {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        views.clear();
        window.reset();
        engine.reset();
        EventTabsFixture::TearDown();
    }

    // The view of the view model, found by name, shown in the window.
    QQuickItem* ShowView(QObject* viewModel)
    {
        QQuickItem* view = Qorvalynx::Views::ViewLocator::LocateForModel(viewModel, engine.get());
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        views.emplace_back(view);
        view->setParentItem(window->contentItem());
        view->setSize(QSizeF(window->width(), window->height()));
        if (view->property("dataContext").value<QObject*>() != viewModel)
            view->setProperty("dataContext", QVariant::fromValue(viewModel));
        Settle();
        return view;
    }

    // A component of the markup given, with the module imports, shown in the window.
    QQuickItem* ShowMarkup(const QByteArray& markup)
    {
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Qorvalynx.Views\nimport Qorvalynx.Resources\n" + markup,
            QUrl(QStringLiteral("qrc:/EventViewsScene.qml")));
        auto* item = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (!item)
            return nullptr;
        views.emplace_back(item);
        item->setParentItem(window->contentItem());
        Settle();
        return item;
    }

    // Lets the loads, merges and layout polishes run.
    void Settle()
    {
        for (int i = 0; i < 4; ++i) {
            Drain();
            QTest::qWait(5);
        }
    }

    // Every object under the root, through both object children and visual children (list rows
    // have no object parent), in tree order.
    static void Collect(QObject* root, QList<QObject*>& all)
    {
        if (!root || all.contains(root))
            return;
        all.append(root);
        for (auto* child : root->children())
            Collect(child, all);
        if (auto* item = qobject_cast<QQuickItem*>(root)) {
            for (auto* child : item->childItems())
                Collect(child, all);
        }
    }

    template<typename T = QQuickItem>
    static T* Find(QObject* root, const QString& name)
    {
        QList<QObject*> all;
        Collect(root, all);
        for (auto* object : all) {
            if (object != root && object->objectName() == name) {
                if (auto* found = qobject_cast<T*>(object))
                    return found;
            }
        }
        return nullptr;
    }

    // The visible items of the name, top to bottom.
    static QList<QQuickItem*> Shown(QObject* root, const QString& name)
    {
        QList<QObject*> all;
        Collect(root, all);
        QList<QQuickItem*> shown;
        for (auto* object : all) {
            auto* item = qobject_cast<QQuickItem*>(object);
            if (item && object != root && object->objectName() == name && item->isVisible() && item->width() > 0)
                shown.append(item);
        }
        std::stable_sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return shown;
    }

    static QString TextOf(QObject* root, const QString& name)
    {
        auto* item = Find<QObject>(root, name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::vector<std::unique_ptr<QQuickItem>> views;
    QStringList warnings;
};

} // namespace EventViewsTesting
