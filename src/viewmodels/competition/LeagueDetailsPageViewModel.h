#pragma once

#include "api/model/Season.h"
#include "api/model/Tournament.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/SeasonViewModel.h"
#include "viewmodels/competition/LeagueDetailsTabViewModel.h"
#include "viewmodels/competition/LeagueEmptyStateTabViewModel.h"
#include "viewmodels/competition/LeagueMatchesTabViewModel.h"
#include "viewmodels/competition/LeagueTopStatsTabViewModel.h"
#include "viewmodels/competition/StandingsTabViewModel.h"

#include <QColor>

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Pages {

// The opening parameter of a competition known only by its tournament id (decimal digits).
struct LeagueDetailsPageActivationParameters
{
    QString TournamentId;
};

// The page of one competition: its seasons in a picker, the tabs the chosen season offers
// (details, standings, matches, top players, or the empty state), the header in the competition's
// colour, and sharing. The tabs learn the competition and the season from the messages the page
// publishes.
class LeagueDetailsPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel,
                                   public Infrastructure::IHandle<std::shared_ptr<API::Model::Tournament>>,
                                   public Infrastructure::IHandle<LeagueDetailsPageActivationParameters>,
                                   public Infrastructure::IHandle<QColor>
{
    Q_OBJECT
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HeaderBackground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HeaderForeground)
    QORV_PROPERTY(QString, HeaderTheme)
    // The competition's name for the page's header; empty until the competition is known.
    QORV_PROPERTY(QString, Title)
    QORV_OBJECT_PROPERTY(ViewModelCollection, Seasons)
    QORV_OBJECT_PROPERTY(Items::SeasonViewModel, CurrentSeason)
    QORV_PROPERTY(bool, ShowEmptyState)
    Q_PROPERTY(QObject* SeasonSelectedCommand READ SeasonSelectedCommandObject CONSTANT)

public:
    using ActivationParameters = LeagueDetailsPageActivationParameters;
    using Dependencies = std::tuple<Tabs::LeagueDetailsTabViewModel, Tabs::LeagueMatchesTabViewModel,
                                    Tabs::StandingsTabViewModel, Tabs::LeagueTopStatsTabViewModel,
                                    Tabs::LeagueEmptyStateTabViewModel>;

    static constexpr const char* DarkTheme = "Dark";
    static constexpr const char* LightTheme = "Light";

    LeagueDetailsPageViewModel(std::shared_ptr<Tabs::LeagueDetailsTabViewModel> leagueDetailsTab,
                               std::shared_ptr<Tabs::LeagueMatchesTabViewModel> leagueMatchesTab,
                               std::shared_ptr<Tabs::StandingsTabViewModel> standingsTab,
                               std::shared_ptr<Tabs::LeagueTopStatsTabViewModel> leagueTopStatsTab,
                               std::shared_ptr<Tabs::LeagueEmptyStateTabViewModel> leagueEmptyStateTab);
    ~LeagueDetailsPageViewModel() override;

    void Handle(const std::shared_ptr<API::Model::Tournament>& tournament) override;
    void Handle(const ActivationParameters& parameters) override;
    void Handle(const QColor& color) override;

    // Runs OnSeasonSelected with the chosen item of Seasons.
    Infrastructure::RelayCommand<QObject*>* SeasonSelectedCommand() const { return _seasonSelectedCommand.get(); }
    void OnSeasonSelected(const std::shared_ptr<Items::SeasonViewModel>& season);
    void UpdateTabs(const std::shared_ptr<Items::SeasonViewModel>& season);

    std::shared_ptr<Tabs::LeagueDetailsTabViewModel> LeagueDetailsTab() const { return _leagueDetailsTabViewModel; }
    std::shared_ptr<Tabs::LeagueMatchesTabViewModel> LeagueMatchesTab() const { return _leagueMatchesTabViewModel; }
    std::shared_ptr<Tabs::StandingsTabViewModel> StandingsTab() const { return _standingsTabViewModel; }
    std::shared_ptr<Tabs::LeagueTopStatsTabViewModel> LeagueTopStatsTab() const { return _leagueTopStatsTabViewModel; }
    std::shared_ptr<Tabs::LeagueEmptyStateTabViewModel> LeagueEmptyStateTab() const { return _leagueEmptyStateTabViewModel; }

protected:
    void OnInitialize() override;
    void OnClose() override;
    void OnShare() override;

private:
    QCoro::Task<> LoadTournament(std::shared_ptr<API::Model::Tournament> tournament);
    QCoro::Task<> LoadTournamentInfo(QString tournamentId);
    // A competition record that carries only its id, to be read from the service.
    static bool IsKnownOnlyById(const API::Model::Tournament& tournament);
    void ActivateFirstTab();
    // The page's own load got an answer with nothing to show, or none: its only tab says so.
    void ShowPlaceholderTab(bool failed, std::function<void()> retry);
    // While the page's own load runs and there is no tab yet, its only tab shows that it loads.
    void ShowLoadingPlaceholderTab();
    void RemovePlaceholderTab();
    QObject* SeasonSelectedCommandObject() const { return _seasonSelectedCommand.get(); }

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Tabs::LeagueDetailsTabViewModel> _leagueDetailsTabViewModel;
    std::shared_ptr<Tabs::LeagueMatchesTabViewModel> _leagueMatchesTabViewModel;
    std::shared_ptr<Tabs::StandingsTabViewModel> _standingsTabViewModel;
    std::shared_ptr<Tabs::LeagueTopStatsTabViewModel> _leagueTopStatsTabViewModel;
    std::shared_ptr<Tabs::LeagueEmptyStateTabViewModel> _leagueEmptyStateTabViewModel;
    std::shared_ptr<API::Model::Tournament> _tournament;
    bool _colorsReceived = false;
    bool _completingTournament = false;
    std::unique_ptr<Infrastructure::RelayCommand<QObject*>> _seasonSelectedCommand;
};

} // namespace Qorvalynx::ViewModels::Pages

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Pages::LeagueDetailsPageActivationParameters)
