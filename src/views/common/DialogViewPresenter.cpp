/*
 * Creates dialog views by name, binds a view model to them and runs them as coroutines that
 * dispose of the dialog once its showing ends. Install publishes one presenter under three service
 * interfaces and as the view models' show hook, so requests from all four routes reach the same
 * object. Show and Open detach the run, so their callers do not wait for closing, while ShowAsync
 * awaits the dialog itself. Create is the common step behind them, and a null from it means there
 * is nothing to show.
 */
#include "DialogViewPresenter.h"

#include "controls/CustomContentDialog.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/services/ContentDialogHooks.h"
#include "views/View.h"
#include "views/ViewLocator.h"

#include <QQmlEngine>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views::Dialogs {

namespace {

// Shows the dialog until it closes, keeping what it shows alive, then deletes it.
QCoro::Task<> RunDialogView(QPointer<Controls::CustomContentDialog> dialog, std::shared_ptr<QObject> keepAlive)
{
    try {
        auto showing = dialog->ShowAsync();
        co_await showing;
    } catch (...) {
        // The exception stops here, so the dialog is still deleted and the view model released
        // after a failed showing.
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
    // The dialog may have been destroyed during the wait, in which case the guarded pointer is
    // null. Deletion is left to the event loop because the coroutine can be resumed from within
    // the dialog's own code.
    if (dialog)
        dialog->deleteLater();
    keepAlive.reset();
}

} // namespace

bool DialogItems::TrySelect(QObject* item)
try {
    // The cast goes sideways from QObject to an unrelated interface, which needs dynamic_cast. It
    // gives null for a null item as well as for one that is not selectable, so one test covers
    // both.
    auto* selectable = dynamic_cast<ViewModels::ISelectable*>(item);
    if (!selectable || !selectable->CanSelect())
        return false;
    selectable->OnSelected();
    return true;
}
QORV_QML_CATCH(false)

DialogViewPresenter::DialogViewPresenter(QQmlEngine* engine) : _engine(engine)
{
}

std::shared_ptr<DialogViewPresenter> DialogViewPresenter::Install(QQmlEngine* engine)
{
    auto presenter = std::make_shared<DialogViewPresenter>(engine);
    Infrastructure::IoC::RegisterSingleton<Services::IContentDialogService>(
        std::static_pointer_cast<Services::IContentDialogService>(presenter));
    Infrastructure::IoC::RegisterSingleton<Services::IRateReminderPresenter>(
        std::static_pointer_cast<Services::IRateReminderPresenter>(presenter));
    Infrastructure::IoC::RegisterSingleton<Services::IMessageDialogPresenter>(
        std::static_pointer_cast<Services::IMessageDialogPresenter>(presenter));
    // The hook must not own the presenter. Once the last shared owner is gone, lock gives null and
    // a show request does nothing.
    std::weak_ptr<DialogViewPresenter> weak = presenter;
    Services::ContentDialogHooks::SetShow([weak](const QString& viewName, std::shared_ptr<QObject> viewModel) {
        if (auto self = weak.lock())
            self->Show(viewName, std::move(viewModel));
    });
    return presenter;
}

QString DialogViewPresenter::ViewNameFor(const QObject* viewModel)
{
    if (!viewModel)
        return {};
    // Keeps what follows the last "::", so a class "A::B::TeamFollowedDialogViewModel" becomes
    // "TeamFollowedDialogViewModel" and then "TeamFollowedDialogView". The name comes from the
    // meta-object, so a class without Q_OBJECT would give its base class's name.
    QString name = QString::fromLatin1(viewModel->metaObject()->className()).section(u"::"_s, -1);
    return name.replace(u"ViewModel"_s, u"View"_s);
}

Controls::CustomContentDialog* DialogViewPresenter::Create(const QString& viewName, QObject* dataContext) const
{
    if (!_engine || viewName.isEmpty())
        return nullptr;
    const auto type = ViewRegistry::Find(u"Qorvalynx.Views.Dialogs."_s + viewName);
    if (!type)
        return nullptr;
    QQuickItem* view = ViewLocator::CreateView(*type, _engine);
    // A null view and a view of another type both end as a null dialog here. The view is then
    // deleted, which is harmless for null, so nothing leaks.
    auto* dialog = qobject_cast<Controls::CustomContentDialog*>(view);
    if (!dialog) {
        delete view;
        return nullptr;
    }
    // Keeps the QML engine's garbage collector from deleting the dialog. Whoever calls Create
    // therefore has to dispose of it, as RunDialogView does.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    if (dataContext)
        Infrastructure::ViewModelBinder::Bind(dataContext, dialog);
    return dialog;
}

Controls::CustomContentDialog* DialogViewPresenter::CreateMessageDialog(const QString& title, const QString& message) const
{
    auto* dialog = Create(u"MessageDialogView"_s);
    if (dialog) {
        dialog->SetTitle(title);
        dialog->setProperty("message", message);
    }
    return dialog;
}

void DialogViewPresenter::ShowDialog(std::shared_ptr<QObject> dialogViewModel)
{
    // The name is taken in a statement of its own because the next one moves the pointer away.
    const QString name = ViewNameFor(dialogViewModel.get());
    Show(name, std::move(dialogViewModel));
}

void DialogViewPresenter::Show(const QString& viewName, std::shared_ptr<QObject> viewModel)
{
    QPointer<Controls::CustomContentDialog> dialog = Create(viewName, viewModel.get());
    if (!dialog)
        return;
    // The binding was given only a raw pointer, so the shared pointer moves into the coroutine,
    // whose frame holds it until the dialog closes.
    Async::Detach(RunDialogView(dialog, std::move(viewModel)));
}

void DialogViewPresenter::Open(const Services::MessageDialogRequest& request)
{
    QPointer<Controls::CustomContentDialog> dialog = CreateMessageDialog(request.Title, request.Message);
    if (!dialog)
        throw std::runtime_error("The message dialog cannot be created.");
    using Command = Infrastructure::RelayCommand<>;
    if (request.Primary) {
        dialog->SetPrimaryButtonText(request.Primary->Text);
        // The dialog is the command's parent, so the command is destroyed with it.
        dialog->SetPrimaryButtonCommand(new Command(request.Primary->Action, {}, dialog));
    }
    if (request.Secondary) {
        dialog->SetSecondaryButtonText(request.Secondary->Text);
        dialog->SetSecondaryButtonCommand(new Command(request.Secondary->Action, {}, dialog));
    }
    // The dialog is open once ShowAsync has reached its first wait; the rest runs on its own.
    Async::Detach(RunDialogView(dialog, nullptr));
    // A failure while showing is logged inside the coroutine and does not arrive here as an
    // exception, so the dialog's state has to be checked. A failed dialog is only queued for
    // deletion and can still be non-null, which is why IsOpen is asked too.
    if (!dialog || !dialog->IsOpen())
        throw std::runtime_error("The message dialog could not be opened.");
}

// Finishes when the dialog has closed, or at once if the view cannot be created. A failure while
// showing is logged, so the caller sees a normal completion in each case.
QCoro::Task<> DialogViewPresenter::ShowAsync(QString title, QString message, QString rateText, QString cancelText,
                                             std::function<void()> rate)
{
    QPointer<Controls::CustomContentDialog> dialog = Create(u"RateReminderDialogView"_s);
    if (!dialog)
        co_return;
    dialog->SetTitle(title);
    dialog->setProperty("message", message);
    dialog->SetPrimaryButtonText(rateText);
    dialog->SetSecondaryButtonText(cancelText);
    dialog->SetPrimaryButtonCommand(new Infrastructure::RelayCommand<>(std::move(rate), {}, dialog));
    try {
        auto showing = dialog->ShowAsync();
        co_await showing;
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
    if (dialog)
        dialog->deleteLater();
}

} // namespace Qorvalynx::Views::Dialogs
