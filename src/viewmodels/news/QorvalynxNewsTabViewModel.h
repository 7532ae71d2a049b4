#pragma once

#include "foundation/helpers/collections/IncrementalSource.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "viewmodels/news/QorvalynxNewsItemViewModel.h"

#include <climits>
#include <functional>
#include <memory>
#include <vector>

namespace Qorvalynx::ViewModels::Tabs {

// The one tab of the editorial news page: the articles of the site's paged feed, a page more each
// time the list scrolls to its end.
class QorvalynxNewsTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* Items READ ItemsObject CONSTANT)
    // No article to show once a page has come back empty or failed.
    Q_PROPERTY(bool ShowEmptyState READ ShowEmptyState NOTIFY ShowEmptyStateChanged)

public:
    using ItemPtr = std::shared_ptr<Other::News::QorvalynxNewsItemViewModel>;

    // One page for the list: its items, and a count that always asks for another page.
    class NewsServiceResponse : public Helpers::IPagedResponse<ItemPtr>
    {
    public:
        explicit NewsServiceResponse(std::vector<ItemPtr> items) : _items(std::move(items)) {}
        std::vector<ItemPtr> Items() const override { return _items; }
        int VirtualCount() const override { return INT_MAX; }

    private:
        std::vector<ItemPtr> _items;
    };

    // The page source: reads page n of the feed and marks every fourth article (ten a page) as large.
    // A page that cannot be read fails (the list asks for it again later); each page's end, read or
    // failed, is told to PageEnded with the number of its articles.
    class NewsService : public Helpers::IPagedSource<ItemPtr>
    {
    public:
        static constexpr int AssumedPageSize = 10;

        QCoro::Task<std::shared_ptr<Helpers::IPagedResponse<ItemPtr>>> GetPage(int pageIndex) override;
        static bool IsLargeAt(int pageIndex, int indexInPage);

        std::function<void(int articles)> PageEnded;

    private:
        QCoro::Task<std::vector<ItemPtr>> ReadPage(int pageIndex);
    };

    using NewsList = Helpers::IncrementalSource<NewsService, ItemPtr>;

    explicit QorvalynxNewsTabViewModel(QObject* parent = nullptr);
    ~QorvalynxNewsTabViewModel() override;

    QString Header() const override { return {}; }

    NewsList* Items() const { return _items.get(); }
    bool LoadingFinished() const { return _loadingFinished; }
    bool ShowEmptyState() const { return _showEmptyState; }

signals:
    void ShowEmptyStateChanged();

protected:
    void OnClose() override;

private:
    QObject* ItemsObject() const { return _items.get(); }
    void OnMoreItemsRequested();
    void ItemsOnCollectionChanged();
    void OnPageEnded(int articles);
    void SetShowEmptyState(bool value);
    void Unsubscribe();

    std::unique_ptr<NewsList> _items;
    int _moreItemsHandler = 0;
    int _collectionHandler = 0;
    bool _loadingFinished = false;
    bool _showEmptyState = false;
};

} // namespace Qorvalynx::ViewModels::Tabs
