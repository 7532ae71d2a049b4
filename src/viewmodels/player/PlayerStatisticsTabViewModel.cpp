/*
 * Shows a player's statistics for a chosen competition and season, with his last ratings. Messages
 * bring a tournament and the player; the player message builds the competition list, picks one and
 * derives its seasons. Activation, retry and the season command then start the load, which
 * requests the statistics first and the ratings second. Each load cancels the one before, so quick
 * changes of season leave the latest choice in charge. Messages are ignored while the parent page
 * is inactive.
 */
#include "viewmodels/player/PlayerStatisticsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/PlayerStatisticGroup.h"
#include "api/model/PlayerStatistics.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/common/SeasonViewModel.h"
#include "viewmodels/player/PlayerRatingViewModel.h"
#include "viewmodels/player/PlayerRatingListViewModel.h"
#include "viewmodels/player/PlayerStatisticsItemViewModel.h"
#include "viewmodels/player/PlayerStatisticsGroupViewModel.h"
#include "viewmodels/player/PlayerStatisticsInfoViewModel.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::Player;
using Qorvalynx::API::Model::PlayerRatingList;
using Qorvalynx::API::Model::PlayerStatisticGroup;
using Qorvalynx::API::Model::PlayerStatisticsInfo;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::ViewModels::Items::PlayerRatingListViewModel;
using Qorvalynx::ViewModels::Items::PlayerRatingViewModel;
using Qorvalynx::ViewModels::Items::PlayerStatisticsGroupViewModel;
using Qorvalynx::ViewModels::Items::PlayerStatisticsInfoViewModel;
using Qorvalynx::ViewModels::Items::PlayerStatisticsItemViewModel;

namespace Qorvalynx::ViewModels::Tabs {

// The token source exists from the start because a load cancels the current one as its first step.
// The tournament command rebuilds the seasons, while the season command is the one that loads.
PlayerStatisticsTabViewModel::PlayerStatisticsTabViewModel()
    : _cancellationTokenSource(std::make_shared<Async::CancellationTokenSource>())
    , _tournamentChangedCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { SetSeasonForCurrentTournament(); }))
    , _seasonChangedCommand(std::make_unique<Infrastructure::RelayCommand<>>(
          [this] { Async::Detach(LoadStatisticsForCurrentParameters()); }))
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

PlayerStatisticsTabViewModel::~PlayerStatisticsTabViewModel()
{
    // A load still waiting for the service sees the cancellation, or the cleared QPointer, and
    // stops.
    _cancellationTokenSource->Cancel();
    Unsubscribe();
}

QString PlayerStatisticsTabViewModel::Header() const
{
    return Localization::Strings::PlayerDetailsStatistics();
}

void PlayerStatisticsTabViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void PlayerStatisticsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    Async::Detach(RunTaskAsync([this] { return LoadStatisticsForCurrentParameters(); }));
    // Set as soon as the load is started, so coming back to the tab does not load again.
    SetIsLoaded(true);
}

void PlayerStatisticsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    Unsubscribe();
}

bool PlayerStatisticsTabViewModel::ParentIsInactivePage() const
{
    // Without a parent, or with one that has no activation state, the answer is false and messages
    // are accepted.
    const auto* screen = dynamic_cast<const Navigation::IActivate*>(Parent());
    return screen && !screen->IsActive();
}

QObject* PlayerStatisticsTabViewModel::SelectedTournamentObject() const
{
    return _selectedTournament.get();
}

QObject* PlayerStatisticsTabViewModel::LastRatingsObject() const
{
    return _lastRatings.get();
}

void PlayerStatisticsTabViewModel::Handle(const std::shared_ptr<API::Model::Tournament>& tournament)
{
    // An inactive page keeps its own tournament when a message is published for another page.
    if (!Parent() || !ParentIsInactivePage())
        _tournament = tournament;
}

void PlayerStatisticsTabViewModel::Handle(const std::shared_ptr<Player>& player)
{
    if (ParentIsInactivePage() || !player)
        return;
    // The tournament should have arrived by now: it steers the preselection below, and a later
    // tournament message does not revisit that choice.
    _player = player;
    if (player->Statistics && !player->Statistics->isEmpty()) {
        SetShowEmptyState(false);
        auto factory = IoC::Resolve<IViewModelFactory>();
        ViewModelCollection::Items infos;
        for (const auto& info : *player->Statistics) {
            // Competitions without seasons are left out, since a request needs a season id.
            if (info && info->Seasons && !info->Seasons->isEmpty())
                infos.push_back(factory->CreateViewModel<PlayerStatisticsInfoViewModel>(
                    std::make_shared<ModelWrapperContext<PlayerStatisticsInfo>>(info)));
        }
        _uniqueTournaments = std::make_shared<ViewModelCollection>(std::move(infos));
        NotifyOfPropertyChange(u"UniqueTournaments"_s);
        std::shared_ptr<PlayerStatisticsInfoViewModel> selected;
        for (const auto& item : _uniqueTournaments->ItemList()) {
            auto info = std::static_pointer_cast<PlayerStatisticsInfoViewModel>(item);
            // With competitions 17 and 23 and a tournament whose unique id is 23, the second is
            // selected; with no match, or no unique id, the fallback below takes 17.
            if (_tournament && _tournament->UniqueId && info->UniqueId() == *_tournament->UniqueId) {
                selected = info;
                break;
            }
        }
        if (!selected && _uniqueTournaments->Count() > 0)
            selected = std::static_pointer_cast<PlayerStatisticsInfoViewModel>(_uniqueTournaments->At(0));
        SetSelectedTournament(selected);
        // Called directly, so the seasons are ready without the tournament command having to run.
        SetSeasonForCurrentTournament();
    } else {
        SetShowEmptyState(true);
    }
    // Evaluated last because it depends on the season records and competitions filled above.
    const bool selectable = !_seasonRecords.isEmpty() && _uniqueTournaments && _uniqueTournaments->Count() > 0;
    SetTournamentSelectVisibility(selectable ? Visibility::Visible : Visibility::Collapsed);
}

void PlayerStatisticsTabViewModel::SetSelectedTournament(std::shared_ptr<PlayerStatisticsInfoViewModel> tournament)
{
    SetProperty(_selectedTournament, tournament, &PlayerStatisticsTabViewModel::SelectedTournamentChanged);
}

void PlayerStatisticsTabViewModel::SetSelectedTournamentObject(QObject* tournament)
{
    if (!_uniqueTournaments)
        return;
    // The view hands over a bare QObject, so it is matched against the current entries to regain
    // the shared pointer. Null or an object from an older list changes nothing.
    for (const auto& item : _uniqueTournaments->ItemList()) {
        if (item.get() == tournament)
            SetSelectedTournament(std::static_pointer_cast<PlayerStatisticsInfoViewModel>(item));
    }
}

void PlayerStatisticsTabViewModel::SetSeasonForCurrentTournament()
{
    // The records and the season items below are built in the same order, so one index serves both
    // lists.
    _seasonRecords = _selectedTournament ? _selectedTournament->Seasons() : QList<SeasonPtr>();
    auto factory = IoC::Resolve<IViewModelFactory>();
    ViewModelCollection::Items seasons;
    for (const auto& season : _seasonRecords)
        seasons.push_back(factory->CreateViewModel<Items::SeasonViewModel>(std::make_shared<ModelWrapperContext<API::Model::Season>>(season)));
    _seasons = std::make_shared<ViewModelCollection>(std::move(seasons));
    NotifyOfPropertyChange(u"Seasons"_s);
    // The first season is preselected; -1 marks that there is none.
    _selectedSeasonIndex = _seasonRecords.isEmpty() ? -1 : 0;
    _selectedSeason = _seasons->Count() > 0 ? _seasons->At(0) : nullptr;
    NotifyOfPropertyChange(u"SelectedSeason"_s);
}

void PlayerStatisticsTabViewModel::SetSelectedSeason(ViewModelCollection::Item season)
{
    if (!_seasons)
        return;
    // A season that is not in the current list is ignored, which keeps the index valid for the
    // records too.
    const int index = _seasons->IndexOf(season.get());
    if (index < 0)
        return;
    _selectedSeasonIndex = index;
    if (SetProperty(_selectedSeason, season, &PlayerStatisticsTabViewModel::SelectedSeasonChanged))
        return;
}

void PlayerStatisticsTabViewModel::SetSelectedSeasonObject(QObject* season)
{
    if (!_seasons)
        return;
    for (const auto& item : _seasons->ItemList()) {
        if (item.get() == season)
            SetSelectedSeason(item);
    }
}

PlayerStatisticsTabViewModel::SeasonPtr PlayerStatisticsTabViewModel::SelectedSeasonRecord() const
{
    // With three records, index 2 gives the last one, while -1 or 3 gives null.
    return _selectedSeasonIndex >= 0 && _selectedSeasonIndex < _seasonRecords.size() ? _seasonRecords.at(_selectedSeasonIndex)
                                                                                      : nullptr;
}

void PlayerStatisticsTabViewModel::SetStatistics(std::shared_ptr<ViewModelCollection> statistics)
{
    _statistics = std::move(statistics);
    NotifyOfPropertyChange(u"Statistics"_s);
}

void PlayerStatisticsTabViewModel::SetLastRatings(std::shared_ptr<PlayerRatingListViewModel> ratings)
{
    _lastRatings = std::move(ratings);
    NotifyOfPropertyChange(u"LastRatings"_s);
}

void PlayerStatisticsTabViewModel::OnRetry()
{
    Async::Detach(RunTaskAsync([this] { return LoadStatisticsForCurrentParameters(); }));
}

QCoro::Task<> PlayerStatisticsTabViewModel::LoadStatisticsForCurrentParameters()
{
    // Stops an earlier load that is still waiting. The token is then kept in a local, because the
    // next call replaces the member and this load must go on watching its own source.
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource = std::make_shared<Async::CancellationTokenSource>();
    const auto token = _cancellationTokenSource->Token();
    const auto season = SelectedSeasonRecord();
    // Before the player arrives there is nothing to request, and the load state is left untouched.
    if (!_player)
        co_return;
    if (!season || !_selectedTournament) {
        // The player came, without a competition to count: nothing is loading.
        EndLoad(LoadResult::Empty);
        co_return;
    }
    QPointer<PlayerStatisticsTabViewModel> self(this);
    // Removes the old rows at once, so they do not stand under the newly chosen season while it
    // loads.
    SetStatistics(nullptr);

    auto dataService = IoC::Resolve<API::IDataService>();
    // The ids and the player are copied before the first wait, so both requests and the rating
    // list refer to the same choice even if the selection changes meanwhile.
    const QString playerId = QString::number(_player->Id);
    const QString uniqueId = QString::number(_selectedTournament->UniqueId());
    const QString seasonId = QString::number(season->Id);
    const auto player = _player;
    BeginLoad();
    auto statisticsRequest = dataService->GetPlayerUniqueTournamentSeasonStatisticsAsync(playerId, uniqueId, seasonId);
    const auto statistics = co_await std::move(statisticsRequest);
    // self comes first, as no member may be touched once the tab is gone. A cancelled load leaves
    // without EndLoad, because the load state now belongs to its successor.
    if (!self || token.IsCancellationRequested())
        co_return;
    // Loading ends here, before the ratings are requested, so the ratings do not hold up the page.
    // The code below dereferences statistics, so a null result has to come back as Failed.
    if (EndLoadFor(statistics, true) == LoadResult::Failed)
        co_return;
    SetCurrentAverageRating(statistics->AvgRating);
    const double average = PlayerRatingViewModel::ParseRating(statistics->AvgRating);
    SetPlayerRatingForeground(PlayerRatingViewModel::DetermineRatingBackground(average));

    auto ratingsRequest = dataService->GetPlayerUniqueTournamentSeasonLastRatingsAsync(playerId, uniqueId, seasonId);
    const auto ratings = co_await std::move(ratingsRequest);
    if (!self || token.IsCancellationRequested())
        co_return;
    auto factory = IoC::Resolve<IViewModelFactory>();
    // Missing ratings are not an error: the rating list is cleared and the statistics are still
    // shown.
    if (ratings && !ratings->isEmpty()) {
        auto context = std::make_shared<ModelWrapperContext<PlayerRatingList>>(ratings);
        // The rating list finds both values by their type, so the average has to stay a double.
        context->WithPropertyOfType(player).WithPropertyOfType(average);
        SetLastRatings(factory->CreateViewModel<PlayerRatingListViewModel>(context));
    } else {
        SetLastRatings(nullptr);
    }

    ViewModelCollection::Items rows;
    bool first = true;
    for (const auto& group : statistics->Groups.value_or(QList<std::shared_ptr<PlayerStatisticGroup>>())) {
        if (!group)
            continue;
        auto context = std::make_shared<ModelWrapperContext<PlayerStatisticGroup>>(group);
        // Has to run after the ratings are set. With ratings and three groups the dividers are
        // collapsed, visible, visible; without ratings all three are visible. Null groups are
        // skipped earlier and do not use up the first place.
        context->WithPropertyOfType(first && _lastRatings ? Visibility::Collapsed : Visibility::Visible);
        first = false;
        rows.push_back(factory->CreateViewModel<PlayerStatisticsGroupViewModel>(context));
        // The list is flat: a title row is followed directly by the rows of its group.
        for (auto& row : PlayerStatisticsItemViewModel::CreateRows(*group))
            rows.push_back(std::move(row));
    }
    // Published in one step when complete, so the view does not see a half-built list.
    SetStatistics(std::make_shared<ViewModelCollection>(std::move(rows)));
}

} // namespace Qorvalynx::ViewModels::Tabs
