#pragma once

#include "services/dialogs/IMessageDialogPresenter.h"

#include <QPointer>

class QQmlEngine;

namespace Qorvalynx::Views {

// Shows message dialogs as content dialogs over the application window: the title, the message
// as wrapped text and a button per described button, each bound to a command that runs its action.
// The dialog deletes itself once closed.
class MessageDialogPresenter final : public Services::IMessageDialogPresenter
{
public:
    explicit MessageDialogPresenter(QQmlEngine* engine);

    void Open(const Services::MessageDialogRequest& request) override;

private:
    QPointer<QQmlEngine> _engine;
};

} // namespace Qorvalynx::Views
