#include "controls/CustomContentDialog.h"
#include "views/services/MessageDialogPresenter.h"
#include "views/services/QuickVisualRenderer.h"

#include "foundation/async/WaitFor.h"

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
        content->setParentItem(window.contentItem());
        window.resize(40, 30);
        Controls::CustomContentDialog::SetDefaultWindow(&window);
    }
    ~WindowFixture() override
    {
        Controls::CustomContentDialog::SetDefaultWindow(nullptr);
        delete content;
    }
};

} // namespace WindowServicesTests

using namespace WindowServicesTests;

TEST_F(WindowFixture, AMessageDialogIsOpenWhenOpenReturnsAndItsButtonsRunTheirActions)
{
    Views::MessageDialogPresenter presenter(&engine);
    int primary = 0;
    Services::MessageDialogRequest request{u"Title"_s, u"Message"_s,
                                           Services::MessageDialogRequest::Button{u"OK"_s, [&] { ++primary; }},
                                           Services::MessageDialogRequest::Button{u"Cancel"_s, [] {}}};
    presenter.Open(request);

    QPointer<Controls::CustomContentDialog> dialog = Controls::CustomContentDialog::CurrentOpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->Title().toString(), u"Title"_s);
    EXPECT_EQ(dialog->PrimaryButtonText(), u"OK"_s);
    EXPECT_EQ(dialog->SecondaryButtonText(), u"Cancel"_s);
    ASSERT_TRUE(dialog->Content());
    EXPECT_EQ(dialog->Content()->property("text").toString(), u"Message"_s);
    // A service's text is shown as it is: no markup of its is interpreted (no links, no pictures).
    EXPECT_EQ(dialog->Content()->property("textFormat").toInt(), 0) << "Text.PlainText";

    dialog->PressPrimaryButton();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000));
    EXPECT_EQ(primary, 1);
}

// A message dialog with the service's texts: markup in its title, message and buttons shows as it
// is written (an <img> in a label that reads markup crashes Qt 6.4 as the window draws it).
TEST_F(WindowFixture, AMessageDialogShowsMarkupInEveryTextLiterally)
{
    window.resize(480, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString markup = u" <img src=x><b>bold</b>&amp;<a href=\"https://example.invalid/\">link</a>"_s;
    const QStringList texts{u"Title"_s + markup, u"Message"_s + markup, u"OK"_s + markup, u"Cancel"_s + markup};
    Views::MessageDialogPresenter presenter(&engine);
    presenter.Open({texts[0], texts[1], Services::MessageDialogRequest::Button{texts[2], [] {}},
                    Services::MessageDialogRequest::Button{texts[3], [] {}}});
    QPointer<Controls::CustomContentDialog> dialog = Controls::CustomContentDialog::CurrentOpenDialog();
    ASSERT_TRUE(dialog);
    // Drawn at least once.
    EXPECT_FALSE(window.grabWindow().isNull());

    QStringList shown;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            EXPECT_EQ(item->property("textFormat").toInt(), 0) << "Text.PlainText: " << item->property("text").toString().toStdString();
            shown << item->property("text").toString();
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(window.contentItem());
    for (const QString& text : texts)
        EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " not among " << shown.join(u" | ").toStdString();
    dialog->PressPrimaryButton();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000));
}

TEST_F(WindowFixture, TheWindowsContentIsRenderedIntoAPngFile)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"share_image.png"_s);
    Views::QuickVisualRenderer renderer(content);

    Async::WaitFor(renderer.SaveVisualElementToFileAsync(nullptr, path));
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(0, 255, 0));

    QObject notAnItem;
    EXPECT_THROW(Async::WaitFor(renderer.SaveVisualElementToFileAsync(&notAnItem, path)), std::invalid_argument);
}
