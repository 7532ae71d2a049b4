/*
 * Joins the search box to its suggestions and to the result tab. Typed text goes to the
 * suggestions object, whose answers come back through the callback set in the constructor; a
 * submitted text is published as a message that the tab handles, so the page does not call the
 * tab's search itself. A query given at opening is stored in OnInitialize and submitted in
 * OnActivate.
 */
#include "viewmodels/search/SearchPageViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "localization/Strings.h"

namespace Qorvalynx::ViewModels::Pages {

using Infrastructure::IoC;

SearchPageViewModel::SearchPageViewModel(std::shared_ptr<Tabs::SearchTabViewModel> searchTab)
    : _searchTab(std::move(searchTab))
    , _suggestions([this](const std::optional<QStringList>& suggestions) { SetSuggestions(suggestions.value_or(QStringList())); })
{
    SetPageHeader(Localization::Strings::SearchPageViewSearch());
}

SearchPageViewModel::~SearchPageViewModel() = default;

void SearchPageViewModel::OnInitialize()
{
    BasePageViewModel::OnInitialize();
    Items().Add(_searchTab);
    const QVariant parameter = Parameter();
    // A parameter of another type is ignored, and the page opens with no search.
    if (parameter.metaType() == QMetaType::fromType<QString>())
        _initialQuery = parameter.toString();
}

void SearchPageViewModel::OnActivate()
{
    BasePageViewModel::OnActivate();
    if (!_initialQuery.trimmed().isEmpty()) {
        const QString query = _initialQuery;
        // Cleared before the search so that a later activation does not repeat it.
        _initialQuery.clear();
        OnSearchByQuery(query);
    }
}

void SearchPageViewModel::OnQueryChanged(const QString& query)
try {
    Async::Detach(_suggestions.OnQueryChanged(query));
}
QORV_QML_CATCH()

void SearchPageViewModel::OnSearchByQuery(const QString& query)
try {
    auto eventAggregator = IoC::Resolve<Infrastructure::IEventAggregator>();
    Infrastructure::PublishOnUIThread(*eventAggregator, Tabs::InitiateSearchMessage { query });
    SetPageHeader(query.isEmpty() ? Localization::Strings::SearchPageViewSearch() : query);
    SetCurrentQuery(query);
}
QORV_QML_CATCH()

} // namespace Qorvalynx::ViewModels::Pages
