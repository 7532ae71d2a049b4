/*
 * Declares the row that heads one kind of search result, carrying its title and divider;
 * CreateContext packs the kind and Initialize unpacks it, so a row made from that context shows
 * the matching title.
 */
#pragma once

#include "viewmodels/search/SearchType.h"

#include "api/model/Sport.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <memory>

namespace Qorvalynx::ViewModels::Other::Search {

// The header of one kind of result ("Teams", "Tournaments", "Players").
class SearchCategoryHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    Q_PROPERTY(int SearchType READ SearchTypeValue CONSTANT)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)
    QORV_PROPERTY(QString, Text)

public:
    explicit SearchCategoryHeaderViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    // Context: the SearchType and a Visibility, by type.
    static std::shared_ptr<ViewModelContext> CreateContext(Search::SearchType type);

    Search::SearchType SearchType() const { return _searchType; }
    // The enum as a plain int, which is what the SearchType property hands to QML.
    int SearchTypeValue() const { return static_cast<int>(_searchType); }

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

private:
    // Team is also the kind used when the context carries none.
    Search::SearchType _searchType = Search::SearchType::Team;
};

} // namespace Qorvalynx::ViewModels::Other::Search
