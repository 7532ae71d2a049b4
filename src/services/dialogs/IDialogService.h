#pragma once

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Services {

// The application's message dialogs: a title, a message and up to two buttons that run actions.
// Dialogs are opened one at a time; the task of a request completes once its dialog is on
// screen, not when the user closes it (callers that need the answer act in the button actions).
// May be called from any thread.
class IDialogService
{
public:
    using Action = std::function<void()>;

    virtual ~IDialogService() = default;

    virtual QCoro::Task<> ShowMessageDialog(QString title, QString message) = 0;
    virtual QCoro::Task<> ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction) = 0;
    virtual QCoro::Task<> ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction,
                                            QString secondaryText, Action secondaryAction) = 0;
};

} // namespace Qorvalynx::Services
