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
}

std::shared_ptr<Infrastructure::ICommand> FeedbackDialogViewModel::SubmitCommand()
{
    return std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<FeedbackDialogViewModel>(this)] {
        if (self)
            Async::Detach(self->SubmitFeedback());
    });
}

QObject* FeedbackDialogViewModel::SubmitCommandObject()
{
    // The view holds the object it read; keep it alive until the next read.
    _lastCommand = SubmitCommand();
    return _lastCommand.get();
}

QCoro::Task<> FeedbackDialogViewModel::SubmitFeedback()
{
    const QString email = Helpers::StringExtensions::IsEmail(Email()) ? Email() : QString();
    const QString description = Description();
    if (!description.isEmpty() && description.length() > MinimumDescriptionLength) {
        auto favorites = IoC::Resolve<Helpers::FavoritesHelper>();
        auto settings = IoC::Resolve<Settings::IApplicationSettings>();
        std::optional<API::JsonMap<QList<QString>>> notifications;
        if (settings->IsPushEnabled()) {
            API::JsonMap<QList<QString>> map;
            for (const auto& [slug, kinds] : settings->NotificationSettings()->SportNotifications())
                map.Set(slug, kinds);
            notifications = std::move(map);
        }
        auto dataService = IoC::Resolve<API::IDataService>();
        // Nobody waits for the answer: the confirmation does not depend on it.
        Async::Detach(dataService->PostAppFeedbackAsync(Helpers::DeviceInfo::UUID(), Helpers::PackageInfo::InternalVersion(),
            favorites->GetFollowedEventIds(), favorites->GetMutedEventIds(), favorites->GetFollowedTeamIds(),
            favorites->GetFollowedTournamentIds(), favorites->GetFollowedPlayerIds(), QList<int>(), notifications, email,
            Helpers::DeviceInfo::OSID(), Helpers::DeviceInfo::DeviceModel(), Helpers::RegionHelper::GetCurrentMobileCountryCode(),
            description));
    }
    auto dialogs = IoC::Resolve<Services::IDialogService>();
    auto shown = dialogs->ShowMessageDialog(Localization::Strings::FeedbackPageViewFeedback(),
                                            Localization::Strings::BugReportSentSuccessMessage());
    co_await shown;
}

} // namespace Qorvalynx::ViewModels::Dialogs
