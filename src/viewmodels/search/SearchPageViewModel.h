#pragma once

#include "foundation/mvvm/BasePageViewModel.h"
#include "viewmodels/search/SearchSuggestions.h"
#include "viewmodels/search/SearchTabViewModel.h"

#include <QStringList>

namespace Qorvalynx::ViewModels::Pages {

// The search page: the search box with its suggestions, and the one result tab. Opened with a
// query as its parameter, it searches for it once, on its first activation.
class SearchPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, PageHeader)
    QORV_PROPERTY(QString, CurrentQuery)
    QORV_PROPERTY(QStringList, Suggestions)

public:
    using Dependencies = std::tuple<Tabs::SearchTabViewModel>;

    explicit SearchPageViewModel(std::shared_ptr<Tabs::SearchTabViewModel> searchTab);
    ~SearchPageViewModel() override;

    // The view calls these on every change of the box's text and on a submission.
    Q_INVOKABLE void OnQueryChanged(const QString& query);
    Q_INVOKABLE void OnSearchByQuery(const QString& query);

    Other::SearchSuggestions& SuggestionsSource() { return _suggestions; }
    const std::shared_ptr<Tabs::SearchTabViewModel>& SearchTab() const { return _searchTab; }

protected:
    void OnInitialize() override;
    void OnActivate() override;

private:
    std::shared_ptr<Tabs::SearchTabViewModel> _searchTab;
    QString _initialQuery;
    Other::SearchSuggestions _suggestions;
};

} // namespace Qorvalynx::ViewModels::Pages
