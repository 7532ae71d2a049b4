#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace Qorvalynx::Services {

// One message dialog to show. A button is present when its description is; its action is never
// empty (the dialog service puts an action that does nothing in place of a missing one).
struct MessageDialogRequest
{
    struct Button
    {
        QString Text;
        std::function<void()> Action;
    };

    QString Title;
    QString Message;
    std::optional<Button> Primary;
    std::optional<Button> Secondary;
};

// Where message dialogs are put on screen: the view layer implements it. Open is called on the
// UI thread and returns once the dialog is open; pressing a button runs its action and closes the
// dialog. A dialog without buttons is closed the ways every dialog can be dismissed.
class IMessageDialogPresenter
{
public:
    virtual ~IMessageDialogPresenter() = default;
    virtual void Open(const MessageDialogRequest& request) = 0;
};

} // namespace Qorvalynx::Services
