/*
 * Supplies a news list page by page and keeps the tab's loading state up meanwhile. The nested
 * service fetches a feed page and turns its articles into rows, some of them marked large. The tab
 * listens to its own list: a request for more items starts a waiting task, and a collection change
 * sets the flag that ends it.
 */
#include "viewmodels/tabs/QorvalynxNewsTabViewModel.h"

#include "api/newsfeed/FeedException.h"
#include "api/newsfeed/QorvalynxNewsFeedService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/other/news/NewsFeedSources.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Other::News::NewsFeedSources;
using Other::News::QorvalynxNewsItemViewModel;
using API::QorvalynxNewsFeed::QorvalynxNewsFeedItem;

bool QorvalynxNewsTabViewModel::NewsService::IsLargeAt(int pageIndex, int indexInPage)
{
    // Pages count from 1, so page 1 starts at position 0 and its rows 0, 4 and 8 are large. Later
    // pages continue the count from AssumedPageSize, not from the number of rows really received.
    const int position = (pageIndex - 1) * AssumedPageSize + indexInPage;
    return position % 4 == 0;
}

QCoro::Task<std::shared_ptr<Helpers::IPagedResponse<QorvalynxNewsTabViewModel::ItemPtr>>>
QorvalynxNewsTabViewModel::NewsService::GetPage(int pageIndex)
{
    std::vector<ItemPtr> rows;
    std::optional<API::QorvalynxNewsFeed::QorvalynxNewsFeedServiceResponse> page;
    try {
        // The service is a local of this block, so the await has to stay inside it to keep the
        // service alive until the page is there.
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
            // The article is copied into its own shared object, so the row's model doesn't depend
            // on the page, which goes away with this coroutine.
            auto context = std::make_shared<ModelWrapperContext<QorvalynxNewsFeedItem>>(
                std::make_shared<QorvalynxNewsFeedItem>(item));
            auto row = factory->CreateViewModel<QorvalynxNewsItemViewModel>(context);
            row->SetIsLarge(IsLargeAt(pageIndex, index++));
            rows.push_back(std::move(row));
        }
    }
    co_return std::make_shared<NewsServiceResponse>(std::move(rows));
}

QorvalynxNewsTabViewModel::QorvalynxNewsTabViewModel(QObject* parent)
    : BaseTabViewModel(parent), _items(std::make_unique<NewsList>())
{
    // Both callbacks capture this, so their tokens are kept for Unsubscribe to remove them before
    // the tab goes away.
    _moreItemsHandler = _items->AddMoreItemsRequestedHandler([this] { OnMoreItemsRequested(); });
    _collectionHandler = _items->AddCollectionChangedHandler([this](const auto&) { ItemsOnCollectionChanged(); });
}

QorvalynxNewsTabViewModel::~QorvalynxNewsTabViewModel()
{
    Unsubscribe();
}

void QorvalynxNewsTabViewModel::Unsubscribe()
{
    if (!_items)
        return;
    _items->RemoveMoreItemsRequestedHandler(_moreItemsHandler);
    _items->RemoveCollectionChangedHandler(_collectionHandler);
}

void QorvalynxNewsTabViewModel::ItemsOnCollectionChanged()
{
    // Any change to the list counts as arrival, and nothing here resets the flag, so later
    // requests for more items find it set and their wait ends at once.
    _loadingFinished = true;
}

void QorvalynxNewsTabViewModel::OnMoreItemsRequested()
{
    // Shows the tab's loading state until the first articles have arrived.
    Async::Detach(RunTaskAsync([this](Async::CancellationToken token) -> QCoro::Task<> {
        QPointer<QorvalynxNewsTabViewModel> self(this);
        auto sleeper = IoC::Resolve<Infrastructure::ISleeper>();
        // Polls every 100 ms, so the loading state can outlast the arrival by about that long. The
        // self test must come first, because the tab may have been destroyed during the sleep.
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
