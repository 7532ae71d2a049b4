#pragma once

#include "api/client/IDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "services/refresh/ISportService.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

// The message that starts a search; published by the search page, handled by its tab.
struct InitiateSearchMessage
{
    QString Query;
};

// The search results: teams, competitions and players, each kind under its header, within a kind
// grouped by sport, with a "more" entry that loads the longer list of that kind in place.
class SearchTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                           public Infrastructure::IHandle<InitiateSearchMessage>,
                           public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_PROPERTY(bool, ShowInitialState)
    QORV_PROPERTY(bool, ShowNoResultsState)

public:
    using SearchType = Other::Search::SearchType;
    using Rows = ViewModelCollection::Items;

    // A kind with this many entries or more offers the longer list.
    static constexpr int MoreThreshold = 10;

    explicit SearchTabViewModel(QObject* parent = nullptr);
    ~SearchTabViewModel() override;

    QString Header() const override { return {}; }
    QString CurrentQuery() const { return _currentQuery; }

    void Handle(const InitiateSearchMessage& message) override;
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> OnSearchByQuery();
    QCoro::Task<Rows> GetSearchResults(SearchType searchType, QString query, bool more);
    QCoro::Task<> LoadMoreItems(std::shared_ptr<Other::Search::SearchLoadMoreViewModel> item);

signals:
    // Before the longer list replaces a section, the view scrolls the section's header into sight.
    void scrollToItem(QObject* item);

protected:
    void OnItemSelected(QObject* item) override;
    // Searches again for the query of the moment.
    void OnRetry() override;
    void OnClose() override;

private:
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Services::ISportService> _sportService;
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    QString _currentQuery;
    // The searches of the running query that got no answer.
    int _unansweredSearches = 0;
};

} // namespace Qorvalynx::ViewModels::Tabs
