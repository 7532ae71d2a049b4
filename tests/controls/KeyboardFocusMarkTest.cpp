#include "controls/helpers/KeyboardFocusMark.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace Qorvalynx::Controls;

// The mark lies around the focused item after a key and goes away on a mouse press; the window it
// watches can then be destroyed with the mark still installed (the window's last events reach the
// mark while the window is no longer a QQuickWindow: the sanitizer build checks that nothing casts it).
TEST(KeyboardFocusMarkTest, FollowsTheKeyboardUntilAMousePressAndEndsWithItsWindow)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    auto window = std::make_unique<QQuickWindow>();
    window->resize(200, 200);
    auto* item = new QQuickItem(window->contentItem());
    item->setSize(QSizeF(50, 50));
    item->setActiveFocusOnTab(true);
    KeyboardFocusMark* mark = KeyboardFocusMark::Install(window.get(), &engine);
    ASSERT_NE(mark, nullptr);
    window->show();
    item->forceActiveFocus();
    ASSERT_EQ(window->activeFocusItem(), item);

    QKeyEvent key(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &key);
    EXPECT_EQ(mark->Target(), item);
    ASSERT_NE(mark->Frame(), nullptr);
    EXPECT_TRUE(mark->Frame()->isVisible());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &press);
    EXPECT_EQ(mark->Target(), nullptr);
    EXPECT_FALSE(mark->Frame()->isVisible());

    window.reset();
}

// The keyboard's focus brings a control into view, a few pixels clear of the edge; what already
// shows whole, or fills the area (a page of a pager, a row as wide as its list), is not moved: the
// pager keeps its page exactly in place.
TEST(KeyboardFocusMarkTest, BringsAControlIntoViewAndLeavesWhatShowsWholeInPlace)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
Window {
    width: 200; height: 100
    property alias pager: pager
    Flickable {
        id: pager
        objectName: "Pager"
        width: 200; height: 100
        contentWidth: 600; contentHeight: 100
        contentX: 200
        Item { objectName: "Page"; x: 200; width: 200; height: 100; activeFocusOnTab: true
            Item { objectName: "Row"; width: 200; height: 40; activeFocusOnTab: true }
            Item { objectName: "Button"; x: 150; y: 50; width: 40; height: 40; activeFocusOnTab: true }
        }
        Item { objectName: "Beyond"; x: 390; y: 50; width: 40; height: 40; activeFocusOnTab: true }
    }
}
)", QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    KeyboardFocusMark* mark = KeyboardFocusMark::Install(window, &engine);
    ASSERT_NE(mark, nullptr);
    window->show();
    auto* pager = window->findChild<QQuickItem*>(QStringLiteral("Pager"));
    ASSERT_NE(pager, nullptr);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &key);
    for (const char* name : {"Page", "Row", "Button"}) {
        window->findChild<QQuickItem*>(QString::fromLatin1(name))->forceActiveFocus(Qt::TabFocusReason);
        EXPECT_EQ(pager->property("contentX").toReal(), 200) << name;
    }
    // Partly beyond the right edge: scrolled in, 8 pixels clear of it.
    window->findChild<QQuickItem*>(QStringLiteral("Beyond"))->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(pager->property("contentX").toReal(), 200 + (430 - 400) + 8);

}
