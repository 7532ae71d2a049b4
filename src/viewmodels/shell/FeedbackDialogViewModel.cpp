/*
 * Checks the user's feedback, posts it with device and favourites data, and reports the outcome.
 * SubmitFeedback sets IsSending for the time of the post, and since CanSubmit depends on it, the
 * command is disabled and a second call returns at once. An exception and an empty answer both end
 * in the same error message; success raises Sent and then shows the thanks. The dialog may be
 * destroyed during the post, so the code after that wait checks a QPointer before using members.
 */
#include "viewmodels/shell/FeedbackDialogViewModel.h"

#include "api/client/IDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/favorites/IFollowedEventsSource.h"
#include "data/repositories/IUnitOfWork.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "data/helpers/RegionHelper.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/PackageInfo.h"
#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/INotificationSettings.h"
#include "localization/Strings.h"
#include "services/dialogs/IDialogService.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Dialogs {

using Infrastructure::IoC;

FeedbackDialogViewModel::FeedbackDialogViewModel(QObject* parent) : PropertyChangedBase(parent)
{
    connect(this, &FeedbackDialogViewModel::DescriptionChanged, this, &FeedbackDialogViewModel::CanSubmitChanged);
    // CanSubmit is worked out on each call, so a change of either input has to be passed on for
    // the button to follow.
    connect(this, &FeedbackDialogViewModel::IsSendingChanged, this, &FeedbackDialogViewModel::CanSubmitChanged);
    // A reason shown for the last attempt goes once the text changes.
    connect(this, &FeedbackDialogViewModel::DescriptionChanged, this, [this] { SetErrorMessage(QString()); });
}

bool FeedbackDialogViewModel::CanSubmit() const
{
    // The comparison is strict: "abcd" with blanks around it trims to 4 characters and is refused,
    // while "abcde" passes with 5.
    return !IsSending() && Description().trimmed().length() > MinimumDescriptionLength;
}

std::shared_ptr<Infrastructure::ICommand> FeedbackDialogViewModel::SubmitCommand()
{
    // The command is shared and may outlive the dialog; it then reports that it cannot run and
    // does nothing.
    QPointer<FeedbackDialogViewModel> guard(this);
    auto command = std::make_shared<Infrastructure::RelayCommand<>>(
        [guard] {
            if (guard)
                Async::Detach(guard->SubmitFeedback());
        },
        [guard] { return guard && guard->CanSubmit(); });
    // The connection holds the lambda, so a shared_ptr in it would keep every command ever read
    // alive as long as the dialog.
    std::weak_ptr<Infrastructure::ICommand> weak = command;
    connect(this, &FeedbackDialogViewModel::CanSubmitChanged, command.get(), [weak] {
        if (auto alive = weak.lock())
            alive->RaiseCanExecuteChanged();
    });
    return command;
}

QObject* FeedbackDialogViewModel::SubmitCommandObject()
{
    // The view holds the object it read; keep it alive until the next read.
    _lastCommand = SubmitCommand();
    return _lastCommand.get();
}

QCoro::Task<> FeedbackDialogViewModel::SubmitFeedback()
{
    if (!CanSubmit())
        co_return;
    QPointer<FeedbackDialogViewModel> self(this);
    // Text that does not pass as an e-mail address is left out, and the feedback still goes.
    const QString email = Helpers::StringExtensions::IsEmail(Email()) ? Email() : QString();
    const QString description = Description();
    SetErrorMessage(QString());
    SetIsSending(true);
    bool received = false;
    try {
        auto favorites = IoC::Resolve<Helpers::FavoritesHelper>();
        auto settings = IoC::Resolve<Settings::IApplicationSettings>();
        // Stays without a value when push is off, which differs from the empty map passed when
        // push is on but no sport is listed.
        std::optional<API::JsonMap<QList<QString>>> notifications;
        if (settings->IsPushEnabled()) {
            API::JsonMap<QList<QString>> map;
            for (const auto& [slug, kinds] : settings->NotificationSettings()->SportNotifications())
                map.Set(slug, kinds);
            notifications = std::move(map);
        }
        auto dataService = IoC::Resolve<API::IDataService>();
        auto post = dataService->PostAppFeedbackAsync(Helpers::DeviceInfo::UUID(), Helpers::PackageInfo::InternalVersion(),
            favorites->GetFollowedEventIds(), favorites->GetMutedEventIds(), favorites->GetFollowedTeamIds(),
            favorites->GetFollowedTournamentIds(), favorites->GetFollowedPlayerIds(), QList<int>(), notifications, email,
            Helpers::DeviceInfo::OSID(), Helpers::DeviceInfo::DeviceModel(), Helpers::RegionHelper::GetCurrentMobileCountryCode(),
            description);
        // The service answers a feedback it took with the device's profile; no answer, an error
        // status or a reply that is no profile means it did not arrive.
        received = (co_await post) != nullptr;
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
    if (!self)
        co_return;
    SetIsSending(false);
    if (!received) {
        SetErrorMessage(Localization::Strings::FeedbackViewSendFailed());
        co_return;
    }
    // From here on no member is used, since a handler of Sent may let the dialog go.
    emit Sent();
    auto dialogs = IoC::Resolve<Services::IDialogService>();
    // The thanks close with their own button.
    auto shown = dialogs->ShowMessageDialog(Localization::Strings::FeedbackPageViewFeedback(),
                                            Localization::Strings::BugReportSentSuccessMessage(),
                                            Localization::Strings::ButtonOkText(), {});
    co_await shown;
}

} // namespace Qorvalynx::ViewModels::Dialogs
