/*
 * Renders a window's content to a PNG file and reads the file back to check its colour and
 * resolution. The fixture builds a plain green item inside a real window, which is also made the
 * dialogs' default window for as long as the fixture lives.
 */
#include "controls/CustomContentDialog.h"
#include "views/services/QuickVisualRenderer.h"

#include "foundation/async/WaitFor.h"

#include <QScreen>
#include <cmath>

#include <QCoreApplication>
#include <functional>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qt::StringLiterals;

namespace WindowServicesTests {

struct WindowFixture : ::testing::Test
{
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* content = nullptr;

    WindowFixture()
    {
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nRectangle { width: 40; height: 30; color: \"#00ff00\" }", QUrl(u"qrc:/content.qml"_s));
        content = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(content, nullptr) << qPrintable(component.errorString());
        // Makes the item visible in the window but does not hand over its ownership; the
        // destructor deletes it.
        content->setParentItem(window.contentItem());
        window.resize(40, 30);
        Controls::CustomContentDialog::SetDefaultWindow(&window);
    }
    ~WindowFixture() override
    {
        // Runs before the window member is destroyed, so no dialog code keeps a pointer to it.
        Controls::CustomContentDialog::SetDefaultWindow(nullptr);
        delete content;
    }
};

} // namespace WindowServicesTests

using namespace WindowServicesTests;

TEST_F(WindowFixture, TheWindowsContentIsRenderedIntoAPngFile)
{
    window.show();
    // Rendering needs a window that is on screen, so the test waits until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"share_image.png"_s);
    Views::QuickVisualRenderer renderer(content);

    // With no element given, the content the renderer was built with is saved.
    Async::WaitFor(renderer.SaveVisualElementToFileAsync(nullptr, path));
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(0, 255, 0));
    // Written by the element helper: at the resolution of the window's screen.
    const int dotsPerMeter = static_cast<int>(std::lround(window.screen()->logicalDotsPerInch() / 0.0254));
    EXPECT_EQ(picture.dotsPerMeterX(), dotsPerMeter);
    EXPECT_EQ(picture.dotsPerMeterY(), dotsPerMeter);

    QObject notAnItem;
    EXPECT_THROW(Async::WaitFor(renderer.SaveVisualElementToFileAsync(&notAnItem, path)), std::invalid_argument);
}
