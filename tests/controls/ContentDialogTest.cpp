/*
 * Shows a CustomContentDialog made from QML and checks that the ways it can end (Escape, a button,
 * cancelling, destruction) complete the awaited ShowAsync with the right result. The fixture
 * supplies the window the dialog opens over, and ShowAndRecord copies the awaited result into an
 * optional. An empty optional therefore means the dialog is still showing, and the tests spin the
 * event loop with WaitUntil until it is filled.
 */
#include "FrameTestSupport.h"

#include "controls/CustomContentDialog.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qorvalynx::Controls;
using namespace Qorvalynx::Controls::Testing;
using namespace Qt::StringLiterals;

namespace {

struct DialogFixture : ::testing::Test
{
    QQmlEngine engine;
    QQuickWindow window;

    // The default window has to be set before a dialog is shown, since the tests hand it no window
    // of their own. Its size of 400 by 600 is what the overlay is later measured against.
    DialogFixture()
    {
        engine.addImportPath(u"qrc:/"_s);
        window.resize(400, 600);
        CustomContentDialog::SetDefaultWindow(&window);
    }
    // The default is shared beyond this fixture, so it is cleared while the window member still
    // exists; otherwise it would point to a destroyed window.
    ~DialogFixture() override { CustomContentDialog::SetDefaultWindow(nullptr); }

    // The caller owns the returned dialog, and the tests hold it in a unique_ptr.
    CustomContentDialog* Create()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Qorvalynx.Controls\n"
                          "CustomContentDialog { title: \"T\"; primaryButtonText: \"OK\"; Text { text: \"body\" } }",
                          QUrl(u"qrc:/dialog.qml"_s));
        auto* dialog = qobject_cast<CustomContentDialog*>(component.create());
        EXPECT_NE(dialog, nullptr) << qPrintable(component.errorString());
        return dialog;
    }
};

// Starts ShowAsync and records its result once it completes.
QCoro::Task<> ShowAndRecord(CustomContentDialog* dialog, std::optional<ContentDialogResult>* result)
{
    // The coroutine runs up to its first suspension at once, so the dialog is already open when
    // the caller gets the task back. The pointer in result must stay valid until the coroutine
    // resumes.
    auto showing = dialog->ShowAsync();
    *result = co_await showing;
}

} // namespace

TEST_F(DialogFixture, EscapeCompletesShowAsyncWithNone)
{
    std::unique_ptr<CustomContentDialog> dialog(Create());
    std::optional<ContentDialogResult> result;
    QStringList events;
    // Both events log the result as a number, and None is 0, so the expected order reads
    // Closing:0, then Closed:0.
    QObject::connect(dialog.get(), &CustomContentDialog::Closing, dialog.get(),
                     [&](CustomContentDialogClosingEventArgs* args) { events << u"Closing:%1"_s.arg(args->ResultValue()); });
    QObject::connect(dialog.get(), &CustomContentDialog::Closed, dialog.get(), [&](int r) { events << u"Closed:%1"_s.arg(r); });
    auto running = ShowAndRecord(dialog.get(), &result);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->Overlay()->size(), QSizeF(400, 600));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the window, not the dialog, so the route of the key from window to dialog is tested
    // too.
    QCoreApplication::sendEvent(&window, &escape);

    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, ContentDialogResult::None);
    EXPECT_EQ(events, (QStringList{u"Closing:0"_s, u"Closed:0"_s}));
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(DialogFixture, EveryDismissalCompletesTheShowing)
{
    std::optional<ContentDialogResult> result;
    {
        // The inner scope destroys the dialog while ShowAsync is pending. The optional is declared
        // outside it because the coroutine writes None there afterwards.
        std::unique_ptr<CustomContentDialog> dialog(Create());
        auto running = ShowAndRecord(dialog.get(), &result);
        EXPECT_FALSE(result.has_value());
        // The dialog goes away while it is shown.
    }
    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, ContentDialogResult::None);

    std::unique_ptr<CustomContentDialog> dialog(Create());
    result.reset();
    auto running = ShowAndRecord(dialog.get(), &result);
    dialog->PressPrimaryButton();
    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, ContentDialogResult::Primary);
    dialog->Hide(); // after the result: nothing more
    EXPECT_EQ(*result, ContentDialogResult::Primary);
}

TEST_F(DialogFixture, ResizingTheWindowKeepsTheOverlayOverIt)
{
    std::unique_ptr<CustomContentDialog> dialog(Create());
    std::optional<ContentDialogResult> result;
    auto running = ShowAndRecord(dialog.get(), &result);
    // The overlay has to follow while the dialog is open, so its size is compared before
    // OnCanceled ends the showing with None.
    window.resize(500, 300);
    EXPECT_EQ(dialog->Overlay()->size(), QSizeF(500, 300));
    dialog->OnCanceled();
    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, ContentDialogResult::None);
}
