/*
 * Loads the application news feed into rows and opens one of them when a message asks for it. The
 * first activation or a retry starts LoadItemsAsync, which builds the rows and then completes
 * _waitForItemsToLoad. A message passes through the Handle overloads to SelectWhenLoaded, which
 * waits for that completion, so it may arrive before the load has ended. Both coroutines check
 * that the tab still exists after they resume.
 */
#include "viewmodels/news/AppNewsTabViewModel.h"

#include "api/newsfeed/FeedException.h"
#include "api/newsfeed/NewsFeedService.h"
#include "foundation/async/TaskExtensions.h"
#include "localization/Strings.h"
#include "viewmodels/news/AppNewsItemViewModel.h"
#include "viewmodels/news/NewsFeedSources.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

using Other::News::AppNewsItemViewModel;
using Other::News::NewsFeedSources;

AppNewsTabViewModel::AppNewsTabViewModel(std::shared_ptr<Infrastructure::IEventAggregator> eventAggregator,
    std::shared_ptr<Infrastructure::IViewModelFactory> viewModelFactory)
    : _eventAggregator(std::move(eventAggregator)), _viewModelFactory(std::move(viewModelFactory))
{
    // The class has two IHandle bases, so the cast says which one is registered. Unsubscribe must
    // pass the same one.
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

AppNewsTabViewModel::~AppNewsTabViewModel()
{
    // Covers a tab that is destroyed without OnClose.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString AppNewsTabViewModel::Header() const
{
    return Localization::Strings::AppNewsViewAppNews();
}

void AppNewsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    // Set before the load starts, so that another activation during the load does not start a
    // second one. OnRetry loads without looking at this flag.
    SetIsLoaded(true);
    Async::Detach(RunTaskAsync([this]() { return LoadItemsAsync(); }));
}

void AppNewsTabViewModel::OnRetry()
{
    Async::Detach(RunTaskAsync([this]() { return LoadItemsAsync(); }));
}

void AppNewsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QCoro::Task<> AppNewsTabViewModel::LoadItemsAsync()
{
    QPointer<AppNewsTabViewModel> self(this);
    std::optional<QList<API::NewsFeed::NewsFeedItem>> items;
    // An unexpected exception is kept here and rethrown at the end, so that the loading state and
    // the waiting messages are finished first.
    std::exception_ptr failure;
    BeginLoad();
    try {
        // A new reader each time: the feed's address may have changed since the last load.
        API::NewsFeed::NewsFeedService service(NewsFeedSources::Config(), NewsFeedSources::Downloader());
        auto task = service.GetNewsFeedItemsAsync();
        items = co_await task;
    } catch (const API::NewsFeed::FeedException&) {
        // No address or no readable feed: the list stays as it is.
    } catch (...) {
        failure = std::current_exception();
    }
    // The tab may have been destroyed during the await; no member may be touched then.
    if (!self)
        co_return;
    // An empty feed still replaces the list below, but counts as having no content; without a
    // value the old rows stay.
    EndLoadFor(items, items && !items->isEmpty());
    if (items) {
        ViewModelCollection::Items rows;
        rows.reserve(static_cast<size_t>(items->size()));
        for (const auto& item : *items) {
            auto context = std::make_shared<ModelWrapperContext<API::NewsFeed::NewsFeedItem>>(
                std::make_shared<API::NewsFeed::NewsFeedItem>(item));
            rows.push_back(_viewModelFactory->CreateViewModel<AppNewsItemViewModel>(context));
        }
        SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
    }
    // Comes after SetItems, so that whoever waits finds the rows. A retry gets here again with the
    // result already set, hence the Try form.
    _waitForItemsToLoad.TrySetResult();
    if (failure)
        std::rethrow_exception(failure);
}

void AppNewsTabViewModel::Handle(const QVariant& message)
{
    // canConvert alone would also accept types that merely convert; the metatype must be exactly
    // ActivationParameter.
    if (message.canConvert<ActivationParameter>() && message.metaType() == QMetaType::fromType<ActivationParameter>())
        Handle(message.value<ActivationParameter>());
}

void AppNewsTabViewModel::Handle(const ActivationParameter& parameter)
{
    Async::Detach(SelectWhenLoaded(parameter.ItemLink));
}

// The link is taken by value because the coroutine outlives the caller's message.
QCoro::Task<> AppNewsTabViewModel::SelectWhenLoaded(QUrl link)
{
    QPointer<AppNewsTabViewModel> self(this);
    auto loaded = _waitForItemsToLoad.Task();
    co_await loaded;
    if (!self || !Items())
        co_return;
    for (const auto& row : Items()->ItemList()) {
        auto* item = dynamic_cast<AppNewsItemViewModel*>(row.get());
        // The first row with the same link is opened as if the user had selected it; without a
        // match nothing happens.
        if (item && !item->Link().isEmpty() && item->Link().toString() == link.toString()) {
            item->OnSelected();
            break;
        }
    }
}

} // namespace Qorvalynx::ViewModels::Tabs
