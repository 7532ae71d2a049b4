#pragma once

#include "foundation/async/AsyncSemaphore.h"
#include "services/dialogs/IDialogService.h"
#include "services/dialogs/IMessageDialogPresenter.h"

#include <memory>
#include <tuple>

namespace Qorvalynx::Services {

// Opens message dialogs through the presenter, one request after the other: a request waits
// until the previous dialog has been opened (not closed). A failure while opening is logged and
// not passed to the caller.
class DialogService final : public IDialogService
{
public:
    using Dependencies = std::tuple<IMessageDialogPresenter>;

    explicit DialogService(std::shared_ptr<IMessageDialogPresenter> presenter);

    QCoro::Task<> ShowMessageDialog(QString title, QString message) override;
    QCoro::Task<> ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction) override;
    QCoro::Task<> ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction,
                                    QString secondaryText, Action secondaryAction) override;

private:
    QCoro::Task<> Show(MessageDialogRequest request);

    std::shared_ptr<IMessageDialogPresenter> _presenter;
    Async::AsyncSemaphore _messageDialogThrottler{1, 1};
};

} // namespace Qorvalynx::Services
