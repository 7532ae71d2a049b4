#pragma once

#include "viewmodels/match/EventTabsFixture.h"

#include "common/ViewTestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace EventViewsTesting {

// The services of the event page's tabs over the fake data service and the shared view-test host;
// a QML warning of any kind fails the test.
class EventViewsFixture : public EventTabsTesting::EventTabsFixture
{
protected:
    void SetUp() override
    {
        EventTabsFixture::SetUp();
        host = std::make_unique<Qorvalynx::Tests::ViewTestHost>(QSize(420, 900));
    }

    void TearDown() override
    {
        const QString warnings = host->Finish();
        host.reset();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
        EventTabsFixture::TearDown();
    }

    // The view of the view model, found by name, shown in the window.
    QQuickItem* ShowView(QObject* viewModel)
    {
        QQuickItem* view = host->ShowView(viewModel);
        if (view)
            Settle();
        return view;
    }

    // A component of the markup given, with the module imports, shown in the window.
    QQuickItem* ShowMarkup(const QByteArray& markup)
    {
        auto* item = qobject_cast<QQuickItem*>(host->Create("import QtQuick\nimport Qorvalynx.Views\nimport Qorvalynx.Resources\n" + markup,
                                                            QStringLiteral("EventViewsScene.qml")));
        EXPECT_NE(item, nullptr);
        if (item)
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
        Qorvalynx::Tests::ViewTestHost::SortTopToBottom(shown);
        return shown;
    }

    std::unique_ptr<Qorvalynx::Tests::ViewTestHost> host;
};

} // namespace EventViewsTesting
