/*
 * Loads the highlights of one match and shows them as rows. The constructor subscribes to match
 * messages, and Handle has to store a match before a load can do anything. The first activation
 * and each refresh run the same coroutine, which creates the row collection once and afterwards
 * merges into it. Sharing uses the stored match too, and closing ends the subscription.
 */
#include "viewmodels/match/MediaTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/EventHighlight.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "services/sharing/IShareService.h"
#include "viewmodels/match/EventTabSharing.h"
#include "viewmodels/common/EventHighlightViewModel.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IEventAggregator;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;

MediaTabViewModel::MediaTabViewModel(QObject* parent) : ItemsTabViewModel(parent)
{
    _eventAggregator = IoC::Resolve<IEventAggregator>();
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    _dataService = IoC::Resolve<API::IDataService>();
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

MediaTabViewModel::~MediaTabViewModel()
{
    // Also covers a tab that is destroyed without having been closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString MediaTabViewModel::Header() const
{
    return Localization::Strings::DetailsPageViewMedia();
}

void MediaTabViewModel::Handle(const EventPtr& message)
{
    if (!_event)
        _event = message;
}

void MediaTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (!IsLoaded()) {
        // Marked loaded first: a failed first load is repeated only by the next refresh.
        SetIsLoaded(true);
        auto load = RunTaskAsync([this]() { return LoadMediaAsync(); });
        Async::Detach(std::move(load));
    }
}

void MediaTabViewModel::OnRefresh()
{
    auto load = RunTaskAsync([this]() { return LoadMediaAsync(); });
    Async::Detach(std::move(load));
}

QCoro::Task<> MediaTabViewModel::LoadMediaAsync()
{
    // Leaves before BeginLoad, so no load is begun that would never reach EndLoadFor.
    if (!_event)
        co_return;
    // The tab may be destroyed while the request is pending. QPointer then becomes null, and the
    // check after the co_await keeps the rest from touching a dead object.
    QPointer<MediaTabViewModel> self(this);
    const QString id = QString::number(_event->Id);
    BeginLoad();
    auto request = _dataService->GetEventHighlightsAsync(id);
    auto highlights = co_await request;
    if (!self)
        co_return;
    // The loop below dereferences the answer, so it relies on a null answer being reported as
    // Failed here.
    if (EndLoadFor(highlights, highlights && !highlights->isEmpty()) == LoadResult::Failed)
        co_return;
    ViewModelCollection::Items rows;
    for (const auto& highlight : *highlights) {
        // Null entries get no row: three highlights with one null among them give two rows.
        if (highlight) {
            rows.push_back(_viewModelFactory->CreateViewModel<Items::EventHighlightViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::EventHighlight>>(highlight)));
        }
    }
    // Without a collection yet, the rows become the first one; later loads keep that collection
    // object and update it.
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
    } else {
        // No second check of self is needed after this wait, because nothing below it uses the
        // tab.
        auto merge = Items()->Update(std::move(rows));
        co_await merge;
    }
}

void MediaTabViewModel::OnShare()
{
    if (!_event)
        return;
    // The match page on the web site; the site's root when the match has no page of its own.
    const QString relative = _event->WebUrl.isNull() ? QStringLiteral("/") : _event->WebUrl;
    const QUrl base = _dataService->BaseWebUrl();
    const QString link = Helpers::UriExtensions::Combine(base, relative).toString();
    auto shareService = IoC::Resolve<Services::IShareService>();
    // The text is built as the site address with the MEDIA label, then the match, then the link,
    // each starting on a new line.
    shareService->ShareStatus(EventTabSharing::SiteName(*_dataService),
        EventTabSharing::SiteAddress(*_dataService) + QStringLiteral(" MEDIA\n") + _event->ToString() + u'\n' + link, true);
}

void MediaTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

} // namespace Qorvalynx::ViewModels::Tabs
