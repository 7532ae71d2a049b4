#pragma once

#include "api/client/IDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "services/refresh/ISportService.h"
#include "viewmodels/other/search/SearchLoadMoreViewModel.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

// The message that starts a search; published by the search page, handled by its tab.
struct InitiateSearchMessage
{
    QString Query;
};

// The search results: teams, competitions and players, each kind under its header, within a kind
// grouped by sport, with a "more" entry that loads the longer list of that kind in place.
class SearchTabViewModel : public ItemsTabViewModel,
                           public Infrastructure::IHandle<InitiateSearchMessage>,
                           public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_PROPERTY(bool, ShowInitialState)
    QORV_PROPERTY(bool, ShowNoResultsState)
    // The view's result list, handed over once the view is loaded; none until then.
    Q_PROPERTY(QObject* ListView READ ListView WRITE SetListView NOTIFY ListViewChanged)

public:
    using SearchType = Other::Search::SearchType;
    using Rows = ViewModelCollection::Items;

    // A kind with this many entries or more offers the longer list.
    static constexpr int MoreThreshold = 10;

    explicit SearchTabViewModel(QObject* parent = nullptr);
    ~SearchTabViewModel() override;

    QString Header() const override { return {}; }
    QString CurrentQuery() const { return _currentQuery; }

    QObject* ListView() const { return _listView.data(); }
    void SetListView(QObject* view);

    void Handle(const InitiateSearchMessage& message) override;
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> OnSearchByQuery();
    QCoro::Task<Rows> GetSearchResults(SearchType searchType, QString query, bool more);
    QCoro::Task<> LoadMoreItems(std::shared_ptr<Other::Search::SearchLoadMoreViewModel> item);

    // Lets the view scroll a header into sight before the longer list replaces a section.
    std::function<QCoro::Task<>(QObject* item)> ScrollToItem;

signals:
    void ListViewChanged();

protected:
    void OnItemSelected(QObject* item) override;
    void OnClose() override;

private:
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Services::ISportService> _sportService;
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    QString _currentQuery;
    QPointer<QObject> _listView;
};

} // namespace Qorvalynx::ViewModels::Tabs
