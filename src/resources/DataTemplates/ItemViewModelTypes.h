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

#include <QtQml/qqmlregistration.h>

// The item view models the list-row templates show, as QML types of this module, so that a template
// declares its item typed (`readonly property EventViewModel vm: dataRoot`, `property VoteViewModel
// item`) and QML checks the names it reads. Registered here, from outside, so that the view models
// stay free of QML: the factory makes them, QML never does.
namespace Qorvalynx::Resources::ItemViewModelTypes {

struct AccountMenuItemViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Menu::AccountMenuItemViewModel)
    QML_NAMED_ELEMENT(AccountMenuItemViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct AppNewsMenuItemViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Menu::AppNewsMenuItemViewModel)
    QML_NAMED_ELEMENT(AppNewsMenuItemViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct BasketballLineupsPlayerViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::BasketballLineupsPlayerViewModel)
    QML_NAMED_ELEMENT(BasketballLineupsPlayerViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct BasketballLineupsSortSelectorViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::BasketballLineupsSortSelectorViewModel)
    QML_NAMED_ELEMENT(BasketballLineupsSortSelectorViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct CardIncidentViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::CardIncidentViewModel)
    QML_NAMED_ELEMENT(CardIncidentViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct CategoryViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::CategoryViewModel)
    QML_NAMED_ELEMENT(CategoryViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct EventDetailsHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::EventDetailsHeaderViewModel)
    QML_NAMED_ELEMENT(EventDetailsHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct EventDetailsSimpleHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::EventDetailsSimpleHeaderViewModel)
    QML_NAMED_ELEMENT(EventDetailsSimpleHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct EventHighlightViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::EventHighlightViewModel)
    QML_NAMED_ELEMENT(EventHighlightViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct EventInfoViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::EventInfoViewModel)
    QML_NAMED_ELEMENT(EventInfoViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct EventViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::EventViewModel)
    QML_NAMED_ELEMENT(EventViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FavoritesEditorCategoryHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Other::FavoritesEditor::FavoritesEditorCategoryHeaderViewModel)
    QML_NAMED_ELEMENT(FavoritesEditorCategoryHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FavoritesEditorSportHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Other::FavoritesEditor::FavoritesEditorSportHeaderViewModel)
    QML_NAMED_ELEMENT(FavoritesEditorSportHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FeaturedMatchViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::TeamDetails::FeaturedMatchViewModel)
    QML_NAMED_ELEMENT(FeaturedMatchViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct GoalIncidentViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::GoalIncidentViewModel)
    QML_NAMED_ELEMENT(GoalIncidentViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct InfoItemViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::InfoItemViewModel)
    QML_NAMED_ELEMENT(InfoItemViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct InjuryTimeIncidentViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::InjuryTimeIncidentViewModel)
    QML_NAMED_ELEMENT(InjuryTimeIncidentViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct LineupsPlayerViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::LineupsPlayerViewModel)
    QML_NAMED_ELEMENT(LineupsPlayerViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct MenuItemViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Menu::MenuItemViewModel)
    QML_NAMED_ELEMENT(MenuItemViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct OddsCategoryHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::OddsCategoryHeaderViewModel)
    QML_NAMED_ELEMENT(OddsCategoryHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct OddsChoiceViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::OddsChoiceViewModel)
    QML_NAMED_ELEMENT(OddsChoiceViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct OddsChoicesHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::OddsChoicesHeaderViewModel)
    QML_NAMED_ELEMENT(OddsChoicesHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct OddsChoicesViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::OddsChoicesViewModel)
    QML_NAMED_ELEMENT(OddsChoicesViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct OddsViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::OddsViewModel)
    QML_NAMED_ELEMENT(OddsViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PenaltyIncidentViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::PenaltyIncidentViewModel)
    QML_NAMED_ELEMENT(PenaltyIncidentViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PenaltyTakerIncidentViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::PenaltyTakerIncidentViewModel)
    QML_NAMED_ELEMENT(PenaltyTakerIncidentViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PeriodIncidentViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::PeriodIncidentViewModel)
    QML_NAMED_ELEMENT(PeriodIncidentViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PinnedLeaguesCategoryViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::PinnedLeaguesCategoryViewModel)
    QML_NAMED_ELEMENT(PinnedLeaguesCategoryViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PinnedLeaguesEmptyStateItemViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::PinnedLeaguesEmptyStateItemViewModel)
    QML_NAMED_ELEMENT(PinnedLeaguesEmptyStateItemViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PlayerViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::PlayerViewModel)
    QML_NAMED_ELEMENT(PlayerViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct SearchCategoryHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Other::Search::SearchCategoryHeaderViewModel)
    QML_NAMED_ELEMENT(SearchCategoryHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct SearchLoadMoreViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Other::Search::SearchLoadMoreViewModel)
    QML_NAMED_ELEMENT(SearchLoadMoreViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct SearchSportHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Other::Search::SearchSportHeaderViewModel)
    QML_NAMED_ELEMENT(SearchSportHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct StatisticsItemViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::StatisticsItemViewModel)
    QML_NAMED_ELEMENT(StatisticsItemViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct SubstitutionIncidentViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::SubstitutionIncidentViewModel)
    QML_NAMED_ELEMENT(SubstitutionIncidentViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TeamViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::TeamViewModel)
    QML_NAMED_ELEMENT(TeamViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TennisStatisticsViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::TennisStatisticsViewModel)
    QML_NAMED_ELEMENT(TennisStatisticsViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TournamentDescriptionViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::Standings::TournamentDescriptionViewModel)
    QML_NAMED_ELEMENT(TournamentDescriptionViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TournamentTableHeaderViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::Standings::TournamentTableHeaderViewModel)
    QML_NAMED_ELEMENT(TournamentTableHeaderViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TournamentTableRowViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::Standings::TournamentTableRowViewModel)
    QML_NAMED_ELEMENT(TournamentTableRowViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TournamentViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::TournamentViewModel)
    QML_NAMED_ELEMENT(TournamentViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct VoteViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::VoteViewModel)
    QML_NAMED_ELEMENT(VoteViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

} // namespace Qorvalynx::Resources::ItemViewModelTypes
