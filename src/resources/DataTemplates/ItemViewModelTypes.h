/*
 * Makes a set of view model classes known to QML by pairing each C++ class with the name markup
 * uses for it. There is no logic here: each entry hands one fully qualified class and one short
 * name to a registration macro. The classes come from several namespaces, such as Menu, Items,
 * Items::Standings and Other::Search, and the short names put them side by side in one flat set.
 * Each class listed has its own header among the includes, so an entry and its include are added
 * or removed together.
 */
#pragma once

#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/common/EventHighlightViewModel.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "viewmodels/home/PinnedLeaguesCategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesEmptyStateItemViewModel.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/match/EventDetailsHeaderViewModel.h"
#include "viewmodels/match/EventDetailsSimpleHeaderViewModel.h"
#include "viewmodels/match/EventInfoViewModel.h"
#include "viewmodels/match/TennisStatisticsViewModel.h"
#include "viewmodels/match/VoteViewModel.h"
#include "viewmodels/match/incidents/CardIncidentViewModel.h"
#include "viewmodels/match/incidents/GoalIncidentViewModel.h"
#include "viewmodels/match/incidents/InjuryTimeIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyTakerIncidentViewModel.h"
#include "viewmodels/match/incidents/PeriodIncidentViewModel.h"
#include "viewmodels/match/incidents/SubstitutionIncidentViewModel.h"
#include "viewmodels/match/lineups/BasketballLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/BasketballLineupsSortSelectorViewModel.h"
#include "viewmodels/match/lineups/LineupsPlayerViewModel.h"
#include "viewmodels/match/odds/OddsCategoryHeaderViewModel.h"
#include "viewmodels/match/odds/OddsChoiceViewModel.h"
#include "viewmodels/match/odds/OddsChoicesHeaderViewModel.h"
#include "viewmodels/match/odds/OddsChoicesViewModel.h"
#include "viewmodels/match/odds/OddsViewModel.h"
#include "viewmodels/competition/TournamentDescriptionViewModel.h"
#include "viewmodels/competition/TournamentTableHeaderViewModel.h"
#include "viewmodels/competition/TournamentTableRowViewModel.h"
#include "viewmodels/match/statistics/StatisticsItemViewModel.h"
#include "viewmodels/team/FeaturedMatchViewModel.h"
#include "viewmodels/shell/AccountMenuItemViewModel.h"
#include "viewmodels/shell/AppNewsMenuItemViewModel.h"
#include "viewmodels/shell/MenuItemViewModel.h"
#include "viewmodels/editor/FavoritesEditorCategoryHeaderViewModel.h"
#include "viewmodels/editor/FavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/search/SearchCategoryHeaderViewModel.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"
#include "viewmodels/search/SearchSportHeaderViewModel.h"

#include "foundation/mvvm/QmlForeignType.h"

// The item view models the list-row templates show, as QML types of this module, so that a template
// declares its item typed (`readonly property EventViewModel vm: dataRoot`, `property VoteViewModel
// item`) and QML checks the names it reads. Registered here, from outside, so that the view models
// stay free of QML: the factory makes them, QML never does.
namespace Qorvalynx::Resources::ItemViewModelTypes {

// The first argument is the full C++ name and the second the name that templates write, so
// Qorvalynx::ViewModels::Items::Standings::TournamentTableRowViewModel is plain
// TournamentTableRowViewModel in markup. Since the namespace is dropped, two classes with the same
// last name in different namespaces would collide here and one would need another short name.
// Changing a second argument breaks the templates that declare a property of that type, even
// though the C++ class keeps its name. The entries are sorted by short name, whatever their
// namespace, while the includes are grouped by folder.
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Menu::AccountMenuItemViewModel, AccountMenuItemViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Menu::AppNewsMenuItemViewModel, AppNewsMenuItemViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::BasketballLineupsPlayerViewModel, BasketballLineupsPlayerViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::BasketballLineupsSortSelectorViewModel, BasketballLineupsSortSelectorViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::CardIncidentViewModel, CardIncidentViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::CategoryViewModel, CategoryViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::EventDetailsHeaderViewModel, EventDetailsHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::EventDetailsSimpleHeaderViewModel, EventDetailsSimpleHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::EventHighlightViewModel, EventHighlightViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::EventInfoViewModel, EventInfoViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::EventViewModel, EventViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Other::FavoritesEditor::FavoritesEditorCategoryHeaderViewModel, FavoritesEditorCategoryHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Other::FavoritesEditor::FavoritesEditorSportHeaderViewModel, FavoritesEditorSportHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::TeamDetails::FeaturedMatchViewModel, FeaturedMatchViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::GoalIncidentViewModel, GoalIncidentViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::InfoItemViewModel, InfoItemViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::InjuryTimeIncidentViewModel, InjuryTimeIncidentViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::LineupsPlayerViewModel, LineupsPlayerViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Menu::MenuItemViewModel, MenuItemViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::OddsCategoryHeaderViewModel, OddsCategoryHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::OddsChoiceViewModel, OddsChoiceViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::OddsChoicesHeaderViewModel, OddsChoicesHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::OddsChoicesViewModel, OddsChoicesViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::OddsViewModel, OddsViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::PenaltyIncidentViewModel, PenaltyIncidentViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::PenaltyTakerIncidentViewModel, PenaltyTakerIncidentViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::PeriodIncidentViewModel, PeriodIncidentViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::PinnedLeaguesCategoryViewModel, PinnedLeaguesCategoryViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::PinnedLeaguesEmptyStateItemViewModel, PinnedLeaguesEmptyStateItemViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::PlayerViewModel, PlayerViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Other::Search::SearchCategoryHeaderViewModel, SearchCategoryHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Other::Search::SearchLoadMoreViewModel, SearchLoadMoreViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Other::Search::SearchSportHeaderViewModel, SearchSportHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::StatisticsItemViewModel, StatisticsItemViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::SubstitutionIncidentViewModel, SubstitutionIncidentViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::TeamViewModel, TeamViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::TennisStatisticsViewModel, TennisStatisticsViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::Standings::TournamentDescriptionViewModel, TournamentDescriptionViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::Standings::TournamentTableHeaderViewModel, TournamentTableHeaderViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::Standings::TournamentTableRowViewModel, TournamentTableRowViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::TournamentViewModel, TournamentViewModel)
QORV_QML_VIEW_MODEL(Qorvalynx::ViewModels::Items::VoteViewModel, VoteViewModel)

} // namespace Qorvalynx::Resources::ItemViewModelTypes
