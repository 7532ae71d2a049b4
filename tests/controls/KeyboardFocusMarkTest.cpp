#include "controls/helpers/KeyboardFocusMark.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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
