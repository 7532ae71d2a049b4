/*
 * Builds a dialog from a request and starts showing it without waiting for it to close. Open fills
 * in the title, text and buttons, then starts RunMessageDialog, which outlives the call and
 * disposes of the dialog once showing has ended or failed.
 */
#include "views/services/MessageDialogPresenter.h"

#include "controls/CustomContentDialog.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/mvvm/RelayCommand.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <stdexcept>

namespace Qorvalynx::Views {

namespace {

// The pointer is taken by value so that the coroutine keeps its own copy after Open returns; it
// turns null if the dialog is destroyed during the wait, hence the test before deleteLater.
QCoro::Task<> RunMessageDialog(QPointer<Controls::CustomContentDialog> dialog)
{
    try {
        auto showing = dialog->ShowAsync();
        co_await showing;
    } catch (...) {
        // No caller awaits this task, so an exception has to be logged here.
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
    if (dialog)
        dialog->deleteLater();
}

} // namespace

MessageDialogPresenter::MessageDialogPresenter(QQmlEngine* engine)
    : _engine(engine)
{
}

void MessageDialogPresenter::Open(const Services::MessageDialogRequest& request)
{
    if (!_engine)
        throw std::logic_error("The message dialog has no QML engine.");
    auto* dialog = new Controls::CustomContentDialog();
    // Keeps the QML engine from garbage-collecting the parentless dialog.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->SetTitle(request.Title);

    QQmlComponent textComponent(_engine);
    // Service texts are shown as they are: markup in them is never interpreted.
    textComponent.setData("import QtQuick\nimport Qorvalynx.Controls\nTextBlock { wrapMode: Text.Wrap; width: parent ? parent.width : implicitWidth }",
                          QUrl());
    if (auto* text = qobject_cast<QQuickItem*>(textComponent.create())) {
        text->setProperty("text", request.Message);
        text->setParent(dialog);
        dialog->SetContent(text);
    }

    using Command = Infrastructure::RelayCommand<>;
    if (request.Primary) {
        dialog->SetPrimaryButtonText(request.Primary->Text);
        dialog->SetPrimaryButtonCommand(new Command(request.Primary->Action, {}, dialog));
    }
    if (request.Secondary) {
        dialog->SetSecondaryButtonText(request.Secondary->Text);
        dialog->SetSecondaryButtonCommand(new Command(request.Secondary->Action, {}, dialog));
    }
    // The dialog is open once ShowAsync has reached its first wait; the rest runs on its own.
    [[maybe_unused]] auto running = RunMessageDialog(dialog);
    // A failure while showing is caught in the coroutine, so this check is what reports it to the
    // caller. deleteLater only takes effect in the event loop, so the dialog still exists here.
    if (!dialog->IsOpen())
        throw std::runtime_error("The message dialog could not be opened.");
}

} // namespace Qorvalynx::Views
