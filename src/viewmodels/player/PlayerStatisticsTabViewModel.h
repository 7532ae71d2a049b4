/*
 * Gives the view one bindable surface over two levels of choice, competition and then season,
 * together with the statistics and ratings shown for them. A player and a tournament arrive as
 * messages through the two Handle overloads, while the user's picks come in through the writable
 * properties. Those properties go through private accessors that speak QObject*, the type Qt
 * bindings work with, while C++ callers use the typed public getters. A binding reads a property
 * again only after its NOTIFY signal, so a field changed without its signal leaves the view
 * showing the old value.
 */
#pragma once

#include "api/model/Player.h"
#include "api/model/Season.h"
#include "api/model/Tournament.h"
#include "foundation/async/CancellationToken.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {
// Naming the two types is enough for shared_ptr members and signatures. Converting them to
// QObject* needs their full definitions, which is why the accessors that do so have no inline body
// here, unlike those for the collections.
class PlayerRatingListViewModel;
class PlayerStatisticsInfoViewModel;
} // namespace Qorvalynx::ViewModels::Items

namespace Qorvalynx::ViewModels::Tabs {

// The player page's statistics tab: the player's season statistics for one competition and season
// at a time, picked by the user, with his last match ratings there and their average. Only the
// latest selection's load fills the list.
class PlayerStatisticsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                     public Infrastructure::IHandle<std::shared_ptr<API::Model::Player>>,
                                     public Infrastructure::IHandle<std::shared_ptr<API::Model::Tournament>>
{
    Q_OBJECT
    Q_PROPERTY(QObject* UniqueTournaments READ UniqueTournamentsObject NOTIFY UniqueTournamentsChanged)
    Q_PROPERTY(QObject* SelectedTournament READ SelectedTournamentObject WRITE SetSelectedTournamentObject NOTIFY SelectedTournamentChanged)
    Q_PROPERTY(QObject* Seasons READ SeasonsObject NOTIFY SeasonsChanged)
    Q_PROPERTY(QObject* SelectedSeason READ SelectedSeasonObject WRITE SetSelectedSeasonObject NOTIFY SelectedSeasonChanged)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, TournamentSelectVisibility)
    Q_PROPERTY(QObject* Statistics READ StatisticsObject NOTIFY StatisticsChanged)
    Q_PROPERTY(QObject* LastRatings READ LastRatingsObject NOTIFY LastRatingsChanged)
    QORV_PROPERTY(QString, CurrentAverageRating)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, PlayerRatingForeground)
    Q_PROPERTY(QObject* TournamentChangedCommand READ TournamentChangedCommandObject CONSTANT)
    Q_PROPERTY(QObject* SeasonChangedCommand READ SeasonChangedCommandObject CONSTANT)

public:
    using SeasonPtr = std::shared_ptr<API::Model::Season>;

    PlayerStatisticsTabViewModel();
    ~PlayerStatisticsTabViewModel() override;

    QString Header() const override;

    std::shared_ptr<ViewModelCollection> UniqueTournaments() const { return _uniqueTournaments; }
    std::shared_ptr<Items::PlayerStatisticsInfoViewModel> SelectedTournament() const { return _selectedTournament; }
    void SetSelectedTournament(std::shared_ptr<Items::PlayerStatisticsInfoViewModel> tournament);
    std::shared_ptr<ViewModelCollection> Seasons() const { return _seasons; }
    // Typed as a general collection item, so callers that need the API data behind it go through
    // SelectedSeasonRecord instead of casting.
    ViewModelCollection::Item SelectedSeason() const { return _selectedSeason; }
    void SetSelectedSeason(ViewModelCollection::Item season);
    // The season record the selection stands for.
    SeasonPtr SelectedSeasonRecord() const;
    std::shared_ptr<ViewModelCollection> Statistics() const { return _statistics; }
    std::shared_ptr<Items::PlayerRatingListViewModel> LastRatings() const { return _lastRatings; }

    // The command stays owned by the tab; the returned pointer is valid only as long as the tab
    // lives and must not be deleted.
    Infrastructure::RelayCommand<>* TournamentChangedCommand() const { return _tournamentChangedCommand.get(); }
    Infrastructure::RelayCommand<>* SeasonChangedCommand() const { return _seasonChangedCommand.get(); }

    // The overloads are told apart by message type, one for each IHandle base. Handling a further
    // type takes both another base and another overload.
    void Handle(const std::shared_ptr<API::Model::Player>& player) override;
    void Handle(const std::shared_ptr<API::Model::Tournament>& tournament) override;

    void SetSeasonForCurrentTournament();
    // As a coroutine it hands control back to its caller at the first suspension, so the selection
    // may be a different one by the time it resumes.
    QCoro::Task<> LoadStatisticsForCurrentParameters();

signals:
    void UniqueTournamentsChanged();
    void SelectedTournamentChanged();
    void SeasonsChanged();
    void SelectedSeasonChanged();
    void StatisticsChanged();
    void LastRatingsChanged();

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRetry() override;

private:
    QObject* UniqueTournamentsObject() const { return _uniqueTournaments.get(); }
    QObject* SelectedTournamentObject() const;
    // A binding can pass only a raw pointer, while the selection is held by shared_ptr. Wrapping
    // the raw pointer in a new shared_ptr would create a second owner and delete the object twice,
    // so the existing owner has to be found.
    void SetSelectedTournamentObject(QObject* tournament);
    QObject* SeasonsObject() const { return _seasons.get(); }
    QObject* SelectedSeasonObject() const { return _selectedSeason.get(); }
    void SetSelectedSeasonObject(QObject* season);
    QObject* StatisticsObject() const { return _statistics.get(); }
    QObject* LastRatingsObject() const;
    QObject* TournamentChangedCommandObject() const { return _tournamentChangedCommand.get(); }
    QObject* SeasonChangedCommandObject() const { return _seasonChangedCommand.get(); }
    void SetStatistics(std::shared_ptr<ViewModelCollection> statistics);
    void SetLastRatings(std::shared_ptr<Items::PlayerRatingListViewModel> ratings);
    bool ParentIsInactivePage() const;
    void Unsubscribe();

    std::shared_ptr<API::Model::Player> _player;
    std::shared_ptr<API::Model::Tournament> _tournament;
    // Shared ownership allows a running load to keep its own source alive after the tab has moved
    // on to a newer one.
    std::shared_ptr<Async::CancellationTokenSource> _cancellationTokenSource;
    std::shared_ptr<ViewModelCollection> _uniqueTournaments;
    std::shared_ptr<Items::PlayerStatisticsInfoViewModel> _selectedTournament;
    std::shared_ptr<ViewModelCollection> _seasons;
    ViewModelCollection::Item _selectedSeason;
    QList<SeasonPtr> _seasonRecords;
    // -1 is no valid QList position and so can mean that nothing is selected; 0 would already name
    // the first entry. Check it before using it as an index.
    int _selectedSeasonIndex = -1;
    std::shared_ptr<ViewModelCollection> _statistics;
    std::shared_ptr<Items::PlayerRatingListViewModel> _lastRatings;
    // Both commands are exposed as CONSTANT properties without a change signal, so they must not
    // be replaced once a binding may have read them.
    std::unique_ptr<Infrastructure::RelayCommand<>> _tournamentChangedCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _seasonChangedCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
