/*
 * Implements the three helper rows of the search list: the header of a kind, the header of a sport
 * and the "more" entry. They work in the same three steps: CreateContext packs typed values,
 * Initialize reads them back with a default for a missing one, and UpdateCore copies the state of
 * another row of the same class. Values are looked up by type, or by name and type, so the packing
 * and reading sides must agree.
 */
#include "viewmodels/search/SearchCategoryHeaderViewModel.h"
#include "viewmodels/search/SearchSportHeaderViewModel.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"

#include "data/helpers/SportExtensions.h"
#include "localization/Strings.h"
#include "viewmodels/search/SearchType.h"

namespace Qorvalynx::ViewModels::Other::Search {

using Localization::Strings;

std::shared_ptr<ViewModelContext> SearchCategoryHeaderViewModel::CreateContext(Search::SearchType type)
{
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType<Search::SearchType>(type);
    context->WithPropertyOfType<Visibility>(Visibility::Visible);
    return context;
}

void SearchCategoryHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    // Without a context the row keeps the kind Team and gets no title here.
    if (!context)
        return;
    _searchType = context->GetPropertyOfTypeOrDefault<Search::SearchType>(Search::SearchType::Team);
    // The divider always shows.
    SetDividerVisibility(Visibility::Visible);
    // There is no default case, so a new kind would leave Text as it was until it gets a branch
    // here.
    switch (_searchType) {
    case Search::SearchType::Team:
        SetText(Strings::SearchPageViewTeams());
        break;
    case Search::SearchType::Tournament:
        SetText(Strings::SearchPageViewTournaments());
        break;
    case Search::SearchType::Player:
        SetText(Strings::SearchPageViewPlayers());
        break;
    }
}

void SearchCategoryHeaderViewModel::UpdateCore(ViewModel* other)
{
    // A null or a row of another class fails the cast and changes nothing.
    if (auto* header = dynamic_cast<SearchCategoryHeaderViewModel*>(other)) {
        _searchType = header->_searchType;
        SetDividerVisibility(header->DividerVisibility());
        SetText(header->Text());
    }
}

std::shared_ptr<ViewModelContext> SearchSportHeaderViewModel::CreateContext(std::shared_ptr<API::Model::Sport> sport, Visibility dividerVisibility)
{
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(std::move(sport));
    // The name must match the one read in Initialize; with a different one the lookup falls back
    // to Visible, and a divider meant to be collapsed would show.
    context->WithNamedPropertyOfType<Visibility>(QStringLiteral("DividerVisibility"), dividerVisibility);
    return context;
}

void SearchSportHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    if (!context)
        return;
    const auto sport = context->GetPropertyOfTypeOrDefault<std::shared_ptr<API::Model::Sport>>(nullptr);
    // A null sport gives an empty name instead of being dereferenced.
    SetSportName(sport ? Helpers::SportExtensions::GetLocalizedName(*sport) : QString());
    SetDividerVisibility(context->GetNamedPropertyOfTypeOrDefault<Visibility>(QStringLiteral("DividerVisibility"), Visibility::Visible));
}

void SearchSportHeaderViewModel::UpdateCore(ViewModel* other)
{
    if (auto* header = dynamic_cast<SearchSportHeaderViewModel*>(other)) {
        SetSportName(header->SportName());
        SetDividerVisibility(header->DividerVisibility());
    }
}

std::shared_ptr<ViewModelContext> SearchLoadMoreViewModel::CreateContext(std::shared_ptr<SearchCategoryHeaderViewModel> header,
                                                                         Search::SearchType type)
{
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType<std::shared_ptr<SearchCategoryHeaderViewModel>>(std::move(header));
    context->WithPropertyOfType<Search::SearchType>(type);
    return context;
}

void SearchLoadMoreViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    if (!context)
        return;
    // The member is a weak pointer, so the entry does not keep its header alive; Header() gives
    // null once the header is gone, and the tab takes that as nothing to replace.
    _header = context->GetPropertyOfTypeOrDefault<std::shared_ptr<SearchCategoryHeaderViewModel>>(nullptr);
    _searchType = context->GetPropertyOfTypeOrDefault<Search::SearchType>(Search::SearchType::Team);
    SetText(Strings::SearchPageViewMore());
}

void SearchLoadMoreViewModel::UpdateCore(ViewModel* other)
{
    if (auto* more = dynamic_cast<SearchLoadMoreViewModel*>(other)) {
        _searchType = more->_searchType;
        _header = more->_header;
        SetText(more->Text());
    }
}

} // namespace Qorvalynx::ViewModels::Other::Search
