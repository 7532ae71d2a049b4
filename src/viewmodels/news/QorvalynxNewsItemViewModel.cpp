/*
 * Fills an editorial article's row from its feed item and opens the article when it is selected.
 * Initialize formats the values once, UpdateCore takes them over from another row, and the link
 * decides whether the row can be selected.
 */
#include "viewmodels/news/QorvalynxNewsItemViewModel.h"

#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IoC.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/news/QorvalynxNewsDetailsPageViewModel.h"

namespace Qorvalynx::ViewModels::Other::News {

using Infrastructure::IoC;

QorvalynxNewsItemViewModel::QorvalynxNewsItemViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void QorvalynxNewsItemViewModel::Initialize(const ContextPtr& context)
{
    Q_UNUSED(context);
    const auto item = Model();
    if (!item)
        return;
    SetTitle(item->Title);
    SetThumbnailUrl(item->ThumbnailUri);
    SetLink(item->Link);
    // The month and the day, as the culture writes them.
    SetPublished(item->PublicationDate.isValid()
            ? Helpers::DateTimeUtilities::FromDateTimeToDateString(item->PublicationDate.toLocalTime(), QStringLiteral("MMMM d"))
            : QString());
    SetCategory(item->Category);
}

// A row of another type is ignored. IsLarge is not copied: it belongs to the row's place in the
// list and is declared CONSTANT.
void QorvalynxNewsItemViewModel::UpdateCore(ModelWrapper<API::QorvalynxNewsFeed::QorvalynxNewsFeedItem>* other)
{
    auto* item = dynamic_cast<QorvalynxNewsItemViewModel*>(other);
    if (!item)
        return;
    SetTitle(item->Title());
    SetThumbnailUrl(item->ThumbnailUrl());
    SetLink(item->Link());
    SetPublished(item->Published());
    SetCategory(item->Category());
}

bool QorvalynxNewsItemViewModel::CanSelect() const
{
    return !Link().isEmpty();
}

void QorvalynxNewsItemViewModel::OnSelected()
{
    // Repeats the test of CanSelect, so a direct call without a link does not navigate either.
    if (Link().isEmpty())
        return;
    IoC::Resolve<Services::INavigationService>()->Navigate<Pages::QorvalynxNewsDetailsPageViewModel>(QVariant(Link()));
}

} // namespace Qorvalynx::ViewModels::Other::News
