#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"
#include "services/dialogs/IContentDialogService.h"
#include "services/dialogs/IMessageDialogPresenter.h"
#include "services/launch/AppActivationHelper.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;

namespace Qorvalynx::Controls {
class CustomContentDialog;
}

namespace Qorvalynx::Views::Dialogs {

// What the dialog views need of code: the selection of an item of a dialog's list.
class DialogItems : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Runs the item's selection when it is selectable and can be selected now; whether it ran.
    Q_INVOKABLE static bool TrySelect(QObject* item);
};

// A command that markup handles: Execute raises executed with the parameter; it can always run.
class DialogCommand : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE bool CanExecute(const QVariant& = {}) const noexcept { return true; }
    Q_INVOKABLE void Execute(const QVariant& parameter = {}) { try { emit executed(parameter); } QORV_QML_CATCH() }

signals:
    void executed(const QVariant& parameter);
};

// Opens the dialog views: a dialog view model is shown by the view of the same name in the
// Dialogs folder ("TeamFollowedDialogViewModel" by "TeamFollowedDialogView") with the view model
// as its data context, without the caller waiting for it to close. The dialog keeps its view model
// alive while it is open and is deleted once closed. Also shows the rate reminder and every message
// of the dialog service, each in the message dialog view.
class DialogViewPresenter final : public Services::IContentDialogService,
                                  public Services::IRateReminderPresenter,
                                  public Services::IMessageDialogPresenter
{
public:
    explicit DialogViewPresenter(QQmlEngine* engine);

    // Registers a presenter over the engine for the container (dialog views, the rate reminder, the
    // message dialogs) and the view models' dialog hook.
    static std::shared_ptr<DialogViewPresenter> Install(QQmlEngine* engine);

    void ShowDialog(std::shared_ptr<QObject> dialogViewModel) override;
    // Shows the dialog view of that name (its class name) for the view model.
    void Show(const QString& viewName, std::shared_ptr<QObject> viewModel);
    QCoro::Task<> ShowAsync(QString title, QString message, QString rateText, QString cancelText,
                            std::function<void()> rate) override;
    // The message dialog view with the request's title, message and buttons, open when this returns.
    void Open(const Services::MessageDialogRequest& request) override;

    // Creates a dialog view of that name (not shown); null when there is none or it is no dialog.
    Controls::CustomContentDialog* Create(const QString& viewName, QObject* dataContext = nullptr) const;
    // The message dialog with its title and message (not shown).
    Controls::CustomContentDialog* CreateMessageDialog(const QString& title, const QString& message) const;
    // The view name of a dialog view model: its class name with "ViewModel" replaced by "View".
    static QString ViewNameFor(const QObject* viewModel);

private:
    QPointer<QQmlEngine> _engine;
};

} // namespace Qorvalynx::Views::Dialogs
