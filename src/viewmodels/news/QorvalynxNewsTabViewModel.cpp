/*
 * Feeds the editorial news list page by page and keeps the tab's loading and empty states in step
 * with it. The list calls GetPage, which reads the feed through ReadPage and reports the number of
 * articles to PageEnded; the tab handles that report on the UI thread. Meanwhile
 * OnMoreItemsRequested keeps a task running until _loadingFinished is set, either by a change of
 * the list or by the end of a page.
 */
#include "viewmodels/news/QorvalynxNewsTabViewModel.h"

#include "api/newsfeed/FeedException.h"
#include "api/newsfeed/QorvalynxNewsFeedService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/news/NewsFeedSources.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Other::News::NewsFeedSources;
using Other::News::QorvalynxNewsItemViewModel;
using API::QorvalynxNewsFeed::QorvalynxNewsFeedItem;

// Pages count from 1 and places within a page from 0. Page 1 has large articles at 0, 4 and 8; on
// page 2, place 2 is position 12 and large again, so the pattern runs on across pages. This holds
// only while a page has AssumedPageSize articles.
bool QorvalynxNewsTabViewModel::NewsService::IsLargeAt(int pageIndex, int indexInPage)
{
    const int position = (pageIndex - 1) * AssumedPageSize + indexInPage;
    return position % 4 == 0;
}

QCoro::Task<std::shared_ptr<Helpers::IPagedResponse<QorvalynxNewsTabViewModel::ItemPtr>>>
QorvalynxNewsTabViewModel::NewsService::GetPage(int pageIndex)
{
    // Whatever happens, the tab learns that the page has ended, so that it never waits for ever.
    const auto pageEnded = PageEnded;
    // The callback was copied into the coroutine before the await, so reporting the end does not
    // depend on the source's member afterwards.
    std::vector<ItemPtr> rows;
    try {
        auto read = ReadPage(pageIndex);
        rows = co_await read;
    } catch (...) {
        // Reports 0 articles and then rethrows, so the tab stops waiting and the list still sees
        // the failure.
        if (pageEnded)
            pageEnded(0);
        throw;
    }
    if (pageEnded)
        pageEnded(static_cast<int>(rows.size()));
    co_return std::make_shared<NewsServiceResponse>(std::move(rows));
}

// Only a FeedException becomes an empty page; other exceptions go on to GetPage.
QCoro::Task<std::vector<QorvalynxNewsTabViewModel::ItemPtr>> QorvalynxNewsTabViewModel::NewsService::ReadPage(int pageIndex)
{
    std::vector<ItemPtr> rows;
    std::optional<API::QorvalynxNewsFeed::QorvalynxNewsFeedServiceResponse> page;
    try {
        API::QorvalynxNewsFeed::QorvalynxNewsFeedService service(NewsFeedSources::Config(), NewsFeedSources::Downloader());
        auto task = service.GetPage(pageIndex);
        page = co_await task;
    } catch (const API::NewsFeed::FeedException&) {
        // No address stored: an empty page, which ends the list.
    }
    if (page) {
        auto factory = IoC::Resolve<Infrastructure::IViewModelFactory>();
        int index = 0;
        for (const auto& item : page->Items) {
            auto context = std::make_shared<ModelWrapperContext<QorvalynxNewsFeedItem>>(
                std::make_shared<QorvalynxNewsFeedItem>(item));
            auto row = factory->CreateViewModel<QorvalynxNewsItemViewModel>(context);
            // The size is set before the row is handed over, because IsLarge has no change signal.
            row->SetIsLarge(IsLargeAt(pageIndex, index++));
            rows.push_back(std::move(row));
        }
    }
    co_return rows;
}

QorvalynxNewsTabViewModel::QorvalynxNewsTabViewModel(QObject* parent)
    : BaseTabViewModel(parent), _items(std::make_unique<NewsList>())
{
    // Both handlers capture the bare tab, so they must be removed before it goes; the ids are kept
    // for Unsubscribe.
    _moreItemsHandler = _items->AddMoreItemsRequestedHandler([this] { OnMoreItemsRequested(); });
    _collectionHandler = _items->AddCollectionChangedHandler([this](const auto&) { ItemsOnCollectionChanged(); });
    // A page can end after the tab is gone. The QPointer is therefore tested inside the UI thread
    // call, right before use.
    _items->Source()->PageEnded = [self = QPointer<QorvalynxNewsTabViewModel>(this)](int articles) {
        Infrastructure::ActionExtensions::BeginOnUIThread([self, articles] {
            if (self)
                self->OnPageEnded(articles);
        });
    };
}

QorvalynxNewsTabViewModel::~QorvalynxNewsTabViewModel()
{
    Unsubscribe();
}

// Runs from OnClose and again from the destructor, with the same ids. PageEnded stays set and
// relies on its QPointer.
void QorvalynxNewsTabViewModel::Unsubscribe()
{
    if (!_items)
        return;
    _items->RemoveMoreItemsRequestedHandler(_moreItemsHandler);
    _items->RemoveCollectionChangedHandler(_collectionHandler);
}

void QorvalynxNewsTabViewModel::ItemsOnCollectionChanged()
{
    // Any change of the list ends the loading state, but only a list with articles hides the empty
    // state.
    _loadingFinished = true;
    if (_items && _items->Count() > 0)
        SetShowEmptyState(false);
}

void QorvalynxNewsTabViewModel::OnPageEnded(int articles)
{
    // An empty or failed page ends the loading state; with nothing in the list the tab says so.
    _loadingFinished = true;
    // An empty page after earlier articles is just the end of the list and does not show the empty
    // state.
    if (articles == 0 && _items && _items->Count() == 0)
        SetShowEmptyState(true);
}

void QorvalynxNewsTabViewModel::SetShowEmptyState(bool value)
{
    if (_showEmptyState == value)
        return;
    _showEmptyState = value;
    emit ShowEmptyStateChanged();
}

void QorvalynxNewsTabViewModel::OnMoreItemsRequested()
{
    // Shows the tab's loading state until the first articles have arrived.
    Async::Detach(RunTaskAsync([this](Async::CancellationToken token) -> QCoro::Task<> {
        QPointer<QorvalynxNewsTabViewModel> self(this);
        auto sleeper = IoC::Resolve<Infrastructure::ISleeper>();
        // The task loads nothing itself; it looks at the flag every 100 ms, so a page that ends
        // after 250 ms is noticed at about 300. The flag is not set back to false, so later
        // requests finish at once. The tab is tested again after each sleep, since it may have
        // been destroyed meanwhile.
        while (self && !self->_loadingFinished && !token.IsCancellationRequested()) {
            auto wait = sleeper->SleepAsync(std::chrono::milliseconds(100));
            co_await wait;
        }
    }));
}

void QorvalynxNewsTabViewModel::OnClose()
{
    BaseTabViewModel::OnClose();
    Unsubscribe();
}

} // namespace Qorvalynx::ViewModels::Tabs
