/*
 * Fills a news row from its feed item, words its age and tracks whether it has been opened.
 * Initialize looks up the item's Id among the seen items and dims the title when it is there;
 * OnSelected adds the item to the same repository and changes the row to match. The clock, the
 * repository and the navigation are resolved from the container at each use, so they must be
 * registered by then.
 */
#include "viewmodels/news/AppNewsItemViewModel.h"

#include "data/repositories/IUnitOfWork.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/news/AppNewsDetailsPageViewModel.h"

namespace Qorvalynx::ViewModels::Other::News {

using Infrastructure::IoC;
using Localization::Strings;
using Resources::Constants;

AppNewsItemViewModel::AppNewsItemViewModel(QObject* parent) : ModelWrapper(parent)
{
}

// Units are whole and rounded down: 5400 seconds give 1 hour and the singular text, 7200 give 2.
// From 86400 seconds on, the local date is shown instead. A publication time in the future gives a
// negative difference and so the text for now, as does an invalid date, for which secsTo returns
// 0.
QString AppNewsItemViewModel::AgeText(const QDateTime& publication, const QDateTime& now)
{
    const qint64 seconds = publication.secsTo(now);
    if (seconds >= 24 * 3600)
        return Helpers::DateTimeUtilities::FromDateTimeToDateString(publication.toLocalTime(), QStringLiteral("g"));
    if (seconds >= 3600) {
        const qint64 hours = seconds / 3600;
        return (hours == 1 ? Strings::HighlightsHourAgo() : Strings::HighlightsHoursAgo()).arg(hours);
    }
    if (seconds >= 60) {
        const qint64 minutes = seconds / 60;
        return (minutes == 1 ? Strings::HighlightsMinuteAgo() : Strings::HighlightsMinutesAgo()).arg(minutes);
    }
    return Strings::HighlightsNow();
}

void AppNewsItemViewModel::Initialize(const ContextPtr& context)
{
    Q_UNUSED(context);
    const auto item = Model();
    if (!item)
        return;
    SetTitle(item->Title);
    SetThumbnailUrl(item->ThumbnailUri);
    SetLink(item->Link);
    SetPublished(AgeText(item->PublicationDate, IoC::Resolve<Infrastructure::IClock>()->UtcNow()));

    const auto repository = IoC::Resolve<Repositories::IUnitOfWork>()->SeenAppNewsRepository();
    const bool seen = repository->Exists(QVariant(item->Id));
    SetSeenTextVisibility(seen ? Visibility::Visible : Visibility::Collapsed);
    SetTitleForeground(seen ? Constants::QorvalynxBlack40Brush() : Constants::QorvalynxBlackBrush());
}

void AppNewsItemViewModel::UpdateCore(ModelWrapper<API::NewsFeed::NewsFeedItem>* other)
{
    auto* item = dynamic_cast<AppNewsItemViewModel*>(other);
    if (!item)
        return;
    SetTitle(item->Title());
    SetLink(item->Link());
    SetThumbnailUrl(item->ThumbnailUrl());
    // The age text is copied as it stands, not worked out again from the clock.
    SetPublished(item->Published());
    SetSeenTextVisibility(item->SeenTextVisibility());
    SetTitleForeground(item->TitleForeground());
}

bool AppNewsItemViewModel::CanSelect() const
{
    return !Link().isEmpty();
}

void AppNewsItemViewModel::OnSelected()
{
    if (Link().isEmpty())
        return;
    // The open row changes at once, because the repository is only read in Initialize.
    SetTitleForeground(Constants::QorvalynxBlack40Brush());
    SetSeenTextVisibility(Visibility::Visible);
    if (const auto item = Model())
        IoC::Resolve<Repositories::IUnitOfWork>()->SeenAppNewsRepository()->Add({ *item });
    IoC::Resolve<Services::INavigationService>()->Navigate<Pages::AppNewsDetailsPageViewModel>(QVariant(Link()));
}

} // namespace Qorvalynx::ViewModels::Other::News
