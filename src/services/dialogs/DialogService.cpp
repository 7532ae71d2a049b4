/*
 * Turns the three forms of ShowMessageDialog into one kind of request with no, one or two buttons,
 * and hands it to Show. Show takes the semaphore's single permit, opens the dialog on the UI
 * thread and gives the permit back, so requests from several callers open in turn.
 */
#include "services/dialogs/DialogService.h"

#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/ExceptionLogger.h"

namespace Qorvalynx::Services {

namespace {

MessageDialogRequest::Button DialogButton(QString text, IDialogService::Action action)
{
    // Every shown button gets a command, also when the caller has nothing to do on it.
    if (!action)
        action = [] {};
    return {std::move(text), std::move(action)};
}

} // namespace

DialogService::DialogService(std::shared_ptr<IMessageDialogPresenter> presenter)
    : _presenter(std::move(presenter))
{
    // A missing presenter fails here, at construction, and not at the first dialog.
    if (!_presenter)
        throw Infrastructure::ArgumentNullException(QStringLiteral("presenter"));
}

QCoro::Task<> DialogService::ShowMessageDialog(QString title, QString message)
{
    MessageDialogRequest request{std::move(title), std::move(message), std::nullopt, std::nullopt};
    co_await Show(std::move(request));
}

QCoro::Task<> DialogService::ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction)
{
    MessageDialogRequest request{std::move(title), std::move(message),
                                 DialogButton(std::move(primaryText), std::move(primaryAction)), std::nullopt};
    co_await Show(std::move(request));
}

QCoro::Task<> DialogService::ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction,
                                               QString secondaryText, Action secondaryAction)
{
    MessageDialogRequest request{std::move(title), std::move(message),
                                 DialogButton(std::move(primaryText), std::move(primaryAction)),
                                 DialogButton(std::move(secondaryText), std::move(secondaryAction))};
    co_await Show(std::move(request));
}

QCoro::Task<> DialogService::Show(MessageDialogRequest request)
{
    // Stands outside the try block, so Release is reached only after the permit has been taken.
    co_await _messageDialogThrottler.WaitAsync();
    try {
        // The request is captured by reference, which relies on OnUIThread returning only once the
        // lambda has run.
        Infrastructure::ActionExtensions::OnUIThread([this, &request] { _presenter->Open(request); });
    } catch (...) {
        // The exception must end here: if it left the method, the permit would stay taken and
        // later requests would wait without end.
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
    _messageDialogThrottler.Release();
}

} // namespace Qorvalynx::Services
