#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/RelayCommand.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Qorvalynx::ViewModels::Dialogs {

// The feedback dialog: the user's text and reply address, posted with what the device follows.
// Only a text long enough can be sent; the dialog stays open while the post runs and when it
// fails (with the reason), and closes on success (Sent), after which the thanks show.
class FeedbackDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, Email)
    QORV_PROPERTY(QString, Description)
    // A post is running.
    QORV_PROPERTY(bool, IsSending)
    // Why the last send failed, or the empty text.
    QORV_PROPERTY(QString, ErrorMessage)
    Q_PROPERTY(bool CanSubmit READ CanSubmit NOTIFY CanSubmitChanged)
    // The fewest characters a text that can be sent has.
    Q_PROPERTY(int SendableLength READ SendableLength CONSTANT)
    Q_PROPERTY(QObject* SubmitCommand READ SubmitCommandObject NOTIFY SubmitCommandChanged)

public:
    // Texts of this length or shorter (blanks at either end not counted) are not sent.
    static constexpr int MinimumDescriptionLength = 4;

    explicit FeedbackDialogViewModel(QObject* parent = nullptr);

    static int SendableLength() { return MinimumDescriptionLength + 1; }

    // The text is long enough and no post runs.
    bool CanSubmit() const;

    // A new command on every read; it can run while CanSubmit holds.
    std::shared_ptr<Infrastructure::ICommand> SubmitCommand();

    // Posts the feedback when it can be sent and waits for the answer: on success raises Sent and
    // shows the thanks, on failure keeps the text and sets ErrorMessage. Nothing is posted or shown
    // when the text is too short.
    QCoro::Task<> SubmitFeedback();

signals:
    void SubmitCommandChanged();
    void CanSubmitChanged();
    // The feedback was received: the view closes the dialog.
    void Sent();

private:
    QObject* SubmitCommandObject();

    std::shared_ptr<Infrastructure::ICommand> _lastCommand;
};

} // namespace Qorvalynx::ViewModels::Dialogs
