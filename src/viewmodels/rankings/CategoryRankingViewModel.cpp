/*
 * Builds the display rows for three kinds of sports ranking: one by category, the FIFA ranking and
 * the UEFA ranking. In each, Initialize formats the model's numbers and wraps the linked team or
 * category in a view model from the factory, UpdateCore copies the result into an existing row
 * with change notifications, and selection opens a details page when the linked entity has a
 * positive id. The sport is written into the linked model before it is wrapped, so the child view
 * model is created from complete data.
 */
#include "viewmodels/rankings/CategoryRankingViewModel.h"
#include "viewmodels/rankings/FifaRankingItemViewModel.h"
#include "viewmodels/rankings/UefaRankingItemViewModel.h"

#include "api/model/Category.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "api/model/UniqueTournament.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/common/ItemServices.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::Team;
using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Items {

namespace {

// Resolves the factory on every call and wraps the team in a context of its own. The callers check
// for null first.
std::shared_ptr<TeamViewModel> MakeRankingTeamItem(const std::shared_ptr<Team>& team)
{
    return IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<TeamViewModel>(
        std::make_shared<ModelWrapperContext<Team>>(team));
}

// Accepts null and answers false, which lets callers pass a team straight from a model. An id of 0
// or below means there is no page to open.
bool RankingTeamSelectable(const std::shared_ptr<Team>& team)
{
    return team && team->Id > 0;
}

} // namespace

// --- CategoryRankingViewModel ------------------------------------------------------------------

void CategoryRankingViewModel::Initialize(const ContextPtr& context)
{
    const auto& row = context->Model;
    if (!row)
        return;
    if (row->Team) {
        // The sport is optional in the context; without it the team keeps the sport it already
        // has. The write goes to the shared team object, so other holders of that team see it too.
        if (auto sport = context->GetPropertyOfTypeOrDefault<std::shared_ptr<API::Model::Sport>>(nullptr))
            row->Team->Sport = sport;
        _team = MakeRankingTeamItem(row->Team);
    }
    // The test is for presence, not for zero: 0 points are shown as "0", and missing points as
    // empty text.
    _points = row->Points ? QString::number(*row->Points) : u""_s;
    _rank = row->Ranking ? QString::number(*row->Ranking) : u""_s;
    // A smaller number is a better rank, so the previous rank minus the current one is positive
    // for a climb. From 8 to 5 gives 3, marked as higher with "(3)"; from 5 to 8 gives -3, marked
    // as lower, also with "(3)". The sign is carried by the two flags alone.
    const int difference = row->RankingPrevious.value_or(0) - row->Ranking.value_or(0);
    _isLowerThanPrevious = difference < 0;
    _isHigherThanPrevious = difference > 0;
    // An unchanged rank gives empty text rather than "(0)".
    _rankDifference = difference != 0 ? u"("_s + QString::number(std::abs(difference)) + u")"_s : QString();
}

void CategoryRankingViewModel::UpdateCore(ModelWrapper<API::Model::CategoryRanking>* other)
{
    auto* row = dynamic_cast<CategoryRankingViewModel*>(other);
    if (!row)
        return;
    // The team item is taken over from the other row, so both rows share it afterwards.
    SetProperty(_team, row->_team, &CategoryRankingViewModel::TeamChanged);
    SetProperty(_rank, row->_rank, &CategoryRankingViewModel::RankChanged);
    SetProperty(_isLowerThanPrevious, row->_isLowerThanPrevious, &CategoryRankingViewModel::IsLowerThanPreviousChanged);
    SetProperty(_isHigherThanPrevious, row->_isHigherThanPrevious, &CategoryRankingViewModel::IsHigherThanPreviousChanged);
    SetProperty(_rankDifference, row->_rankDifference, &CategoryRankingViewModel::RankDifferenceChanged);
    SetProperty(_points, row->_points, &CategoryRankingViewModel::PointsChanged);
}

// The pointer is not owning; the object lives as long as a shared_ptr such as the one in this row
// holds it. The conversion to QObject needs the complete team class, which the header only
// declares.
QObject* CategoryRankingViewModel::TeamObject() const
{
    return _team.get();
}

bool CategoryRankingViewModel::CanSelect() const
{
    // Needs the team item as well as its model, because OnSelected delegates to that item.
    return _team && RankingTeamSelectable(_team->Model());
}

void CategoryRankingViewModel::OnSelected()
{
    // The check is repeated here so that a direct call on a row without a team does not
    // dereference null.
    if (CanSelect())
        _team->OnSelected();
}

// --- FifaRankingItemViewModel ------------------------------------------------------------------

void FifaRankingItemViewModel::Initialize(const ContextPtr& context)
{
    const auto& row = context->Model;
    if (!row)
        return;
    if (row->Team) {
        // This ranking sets football itself, where the category ranking relies on its context. It
        // has to happen before the team item is created on the next line.
        row->Team->Sport = API::Model::Sport::Football();
        _team = MakeRankingTeamItem(row->Team);
    }
    // Rank 7 is shown as "7.". For the points below, 1662.5 becomes "1662" and 1663.5 becomes
    // "1664" under the default rounding mode.
    _ranking = QString::number(row->Ranking) + u"."_s;
    // Nearest whole number, halves to the even neighbour.
    _points = QString::number(static_cast<qint64>(std::nearbyint(row->Points)));
    // The two arrows exclude each other, and with 0 positions changed both stay collapsed.
    _rankUp = row->PositionsChanged > 0 ? Visibility::Visible : Visibility::Collapsed;
    _rankDown = row->PositionsChanged < 0 ? Visibility::Visible : Visibility::Collapsed;
}

void FifaRankingItemViewModel::UpdateCore(ModelWrapper<API::Model::FifaRankingItem>* other)
{
    auto* row = dynamic_cast<FifaRankingItemViewModel*>(other);
    if (!row)
        return;
    SetProperty(_team, row->_team, &FifaRankingItemViewModel::TeamChanged);
    SetProperty(_ranking, row->_ranking, &FifaRankingItemViewModel::RankingChanged);
    SetProperty(_points, row->_points, &FifaRankingItemViewModel::PointsChanged);
    SetProperty(_rankUp, row->_rankUp, &FifaRankingItemViewModel::RankUpImageVisibilityChanged);
    SetProperty(_rankDown, row->_rankDown, &FifaRankingItemViewModel::RankDownImageVisibilityChanged);
}

QObject* FifaRankingItemViewModel::TeamObject() const
{
    return _team.get();
}

bool FifaRankingItemViewModel::CanSelect() const
{
    const auto row = Model();
    // Looks at the team in the row's model, not at the team item, since the navigation below
    // passes the model's team.
    return row && RankingTeamSelectable(row->Team);
}

void FifaRankingItemViewModel::OnSelected()
{
    // Model and team can be dereferenced inside the call because CanSelect has just found both
    // present.
    if (CanSelect())
        ItemServices::NavigateTo(ItemServices::TeamDetailsPage, QVariant::fromValue(Model()->Team));
}

// --- UefaRankingItemViewModel ------------------------------------------------------------------

void UefaRankingItemViewModel::Initialize(const ContextPtr& context)
{
    const auto& row = context->Model;
    if (!row)
        return;
    // Both the competition and its category may be missing. The sport is set on the category ahead
    // of the factory call further down, which wraps that same category.
    const auto& competition = row->UniqueTournament;
    if (competition && competition->Category)
        competition->Category->Sport = API::Model::Sport::Football();
    _ranking = QString::number(row->Ranking) + u"."_s;
    // Uses the default locale's decimal separator and exactly three decimals, so 91.25 reads
    // "91.250" in an English locale.
    _points = QLocale().toString(row->Points, 'f', 3);
    _playingTeams = QString::number(row->PlayingTeams);
    _totalTeams = QString::number(row->TotalTeams);
    // Without a competition the name and category stay empty, while the numbers above are still
    // shown. A competition without a category supplies just its name.
    if (competition) {
        _tournamentName = competition->Name;
        if (competition->Category)
            _category = IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<CategoryViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::Category>>(competition->Category));
    }
}

void UefaRankingItemViewModel::UpdateCore(ModelWrapper<API::Model::UefaRankingItem>* other)
{
    auto* row = dynamic_cast<UefaRankingItemViewModel*>(other);
    if (!row)
        return;
    SetProperty(_ranking, row->_ranking, &UefaRankingItemViewModel::RankingChanged);
    SetProperty(_points, row->_points, &UefaRankingItemViewModel::PointsChanged);
    SetProperty(_playingTeams, row->_playingTeams, &UefaRankingItemViewModel::PlayingTeamsChanged);
    SetProperty(_totalTeams, row->_totalTeams, &UefaRankingItemViewModel::TotalTeamsChanged);
    SetProperty(_tournamentName, row->_tournamentName, &UefaRankingItemViewModel::TournamentNameChanged);
    // Shares the other row's category item instead of building a new one.
    SetProperty(_category, row->_category, &UefaRankingItemViewModel::CategoryChanged);
}

QObject* UefaRankingItemViewModel::CategoryObject() const
{
    return _category.get();
}

bool UefaRankingItemViewModel::CanSelect() const
{
    const auto row = Model();
    // Selection depends on the competition, not on the category that is displayed with it.
    return row && row->UniqueTournament && row->UniqueTournament->Id > 0;
}

void UefaRankingItemViewModel::OnSelected()
{
    // The details page is given a tournament converted from the unique tournament, not the unique
    // tournament held by the model.
    if (CanSelect())
        ItemServices::NavigateTo(ItemServices::LeagueDetailsPage, QVariant::fromValue(Model()->UniqueTournament->ToTournament()));
}

} // namespace Qorvalynx::ViewModels::Items
