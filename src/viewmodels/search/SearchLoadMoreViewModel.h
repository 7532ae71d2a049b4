#pragma once

#include "viewmodels/search/SearchType.h"

#include "viewmodels/search/SearchCategoryHeaderViewModel.h"

#include "api/model/Sport.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <memory>

namespace Qorvalynx::ViewModels::Other::Search {

// The "more" entry at the end of a kind's first results; the tab replaces that section with the
// longer list when it is selected.
class SearchLoadMoreViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    Q_PROPERTY(int SearchType READ SearchTypeValue CONSTANT)
    QORV_PROPERTY(QString, Text)

public:
    explicit SearchLoadMoreViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    // Context: the kind's header (a shared SearchCategoryHeaderViewModel) and the SearchType.
    static std::shared_ptr<ViewModelContext> CreateContext(std::shared_ptr<SearchCategoryHeaderViewModel> header, Search::SearchType type);

    Search::SearchType SearchType() const { return _searchType; }
    int SearchTypeValue() const { return static_cast<int>(_searchType); }
    std::shared_ptr<SearchCategoryHeaderViewModel> Header() const { return _header.lock(); }

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

private:
    Search::SearchType _searchType = Search::SearchType::Team;
    std::weak_ptr<SearchCategoryHeaderViewModel> _header;
};

} // namespace Qorvalynx::ViewModels::Other::Search
