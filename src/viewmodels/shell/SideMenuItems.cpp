/*
 * Implements four side menu entries: the editorial news, rating, feedback and the application
 * news. The first only sets its label and leaves opening the page to its base; rating and feedback
 * replace the selection with an action of their own. The application news also keeps a marker,
 * shown while the feed's publication time is later than the one stored at the last opening; it is
 * worked out at construction and again at each AppInfoUpdated.
 */
#include "viewmodels/shell/QorvalynxNewsMenuItemViewModel.h"
#include "viewmodels/shell/RateAndReviewMenuItemViewModel.h"
#include "viewmodels/shell/FeedbackMenuItemViewModel.h"
#include "viewmodels/shell/AppNewsMenuItemViewModel.h"

#include "api/client/IDataService.h"
#include "api/client/SharedConfig.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/resources/Assets.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/LocalSettings.h"
#include "localization/Strings.h"
#include "viewmodels/shell/FeedbackDialogViewModel.h"
#include "viewmodels/common/ItemActions.h"
#include "viewmodels/shell/NavigationMenuItemViewModel.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Menu {

using Infrastructure::IoC;
using Localization::Strings;

QorvalynxNewsMenuItemViewModel::QorvalynxNewsMenuItemViewModel(QObject* parent)
    : NavigationMenuItemViewModel(QString(), Strings::Qorvalynx_News(), parent)
{
}

RateAndReviewMenuItemViewModel::RateAndReviewMenuItemViewModel(QObject* parent)
    : MenuItemViewModel(Resources::MDL2Glyphs::RateAndReview(), Strings::AboutPageViewRateAndReview(), parent)
{
}

void RateAndReviewMenuItemViewModel::OnSelected()
{
    // Recorded before the launch, whose result nobody waits for, so the flag does not depend on
    // the page having opened.
    IoC::Resolve<Settings::IApplicationSettings>()->SetHasRated(true);
    Async::Detach(Helpers::Launchers::LaunchRateAndReviewTaskAsync());
}

FeedbackMenuItemViewModel::FeedbackMenuItemViewModel(QObject* parent)
    : MenuItemViewModel(Resources::MDL2Glyphs::Feedback(), Strings::FeedbackPageViewFeedback(), parent)
{
}

void FeedbackMenuItemViewModel::OnSelected()
{
    // A new dialog each time; nobody waits for it to close.
    Items::ItemActions::ShowDialog(u"FeedbackDialogView"_s, std::make_shared<Dialogs::FeedbackDialogViewModel>());
}

AppNewsMenuItemViewModel::AppNewsMenuItemViewModel(QObject* parent)
    : NavigationMenuItemViewModel(QString(), Strings::Whats_new(), parent)
{
    UpdateMarkerVisibility();
    // Where no data service is registered the entry can still be built; it just receives no
    // updates.
    if (IoC::IsRegistered<API::IDataService>()) {
        auto dataService = IoC::Resolve<API::IDataService>();
        connect(dataService.get(), &API::IDataService::AppInfoUpdated, this, [this] { UpdateMarkerVisibility(); });
    }
}

qint64 AppNewsMenuItemViewModel::FeedLastPublished()
{
    return API::SharedConfig::RSSFeedLastPublished();
}

qint64 AppNewsMenuItemViewModel::LastPublished() const
{
    // With nothing stored, now is used: a feed time of 1000 at a clock of 2000 is not newer, so no
    // marker shows.
    const qint64 now = IoC::Resolve<Infrastructure::IClock>()->UtcNow().toSecsSinceEpoch();
    return Settings::LocalSettings::Load<qint64>(QString::fromLatin1(LastPublishedKey), now);
}

void AppNewsMenuItemViewModel::SetLastPublished(qint64 value)
{
    Settings::LocalSettings::Store<qint64>(QString::fromLatin1(LastPublishedKey), value);
}

void AppNewsMenuItemViewModel::UpdateMarkerVisibility()
{
    SetNewItemsMarkerVisibility(FeedLastPublished() > LastPublished() ? Visibility::Visible : Visibility::Collapsed);
}

void AppNewsMenuItemViewModel::OnSelected()
{
    NavigationMenuItemViewModel::OnSelected();
    // Stores the feed's time, not the clock's, so the next comparison is between equal values and
    // the marker stays hidden until a later time is published.
    SetLastPublished(FeedLastPublished());
    SetNewItemsMarkerVisibility(Visibility::Collapsed);
}

} // namespace Qorvalynx::ViewModels::Menu
