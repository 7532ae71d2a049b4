#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/RelayCommand.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Qorvalynx::ViewModels::Dialogs {

// The feedback dialog: the user's text and reply address, posted with what the device follows.
class FeedbackDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, Email)
    QORV_PROPERTY(QString, Description)
    Q_PROPERTY(QObject* SubmitCommand READ SubmitCommandObject NOTIFY SubmitCommandChanged)

public:
    // Texts of this length or shorter are not sent.
    static constexpr int MinimumDescriptionLength = 4;

    explicit FeedbackDialogViewModel(QObject* parent = nullptr);

    // A new command on every read.
    std::shared_ptr<Infrastructure::ICommand> SubmitCommand();

    // Starts the post (not awaited) when the text is long enough, then shows the confirmation.
    QCoro::Task<> SubmitFeedback();

signals:
    void SubmitCommandChanged();

private:
    QObject* SubmitCommandObject();

    std::shared_ptr<Infrastructure::ICommand> _lastCommand;
};

} // namespace Qorvalynx::ViewModels::Dialogs
