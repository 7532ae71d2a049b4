/*
 * Builds a scene from a piece of markup, puts it into a window and lets tests fetch objects from
 * it by property name. One scene lives at a time, owned by the fixture.
 */
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// A window with a QML engine that builds small scenes from markup inside the window.
struct HelpersFixture : ::testing::Test
{
    QQmlEngine engine;
    QQuickWindow window;
    // Declared last, so the scene is destroyed before the window and the engine it depends on.
    std::unique_ptr<QObject> root;

    HelpersFixture()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(400, 600);
    }

    // Builds the markup; an item is placed in the window.
    QQuickItem* Build(const QByteArray& markup)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Qorvalynx.Controls\n" + markup,
                          QUrl(QStringLiteral("qrc:/HelpersScene.qml")));
        // Destroys the previous scene, so pointers obtained from it are dead after another Build.
        root.reset(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(root.get());
        if (item)
            item->setParentItem(window.contentItem());
        return item;
    }

    template<typename T = QQuickItem>
    T* Find(const char* name) const
    {
        // Looks at properties of the root object, not at ids, so markup has to expose what a test
        // wants to find.
        auto* found = root->property(name).value<QObject*>();
        EXPECT_TRUE(found) << name;
        return qobject_cast<T*>(found);
    }

    void Show()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};
