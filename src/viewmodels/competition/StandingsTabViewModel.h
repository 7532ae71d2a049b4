#pragma once

#include "api/client/DataServiceTypes.h"
#include "api/model/Event.h"
#include "api/model/Season.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentTable.h"
#include "api/model/TournamentTableRow.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/SeasonViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

#include <QHash>

#include <functional>

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::Settings {
class IApplicationSettings;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

// The standings tab of the event page, the team page and the league page. It takes its subject
// (an event, a team, a competition and season) from the messages its page publishes, loads the
// tables that fit and shows them as one list: per table a header, the rows in position order, the
// promotion hint, the footnotes and the tie-breaking rules. The all, home and away views are
// rebuilt from the last reply without a new request; full or short columns follow an application
// setting; on the team page a picker chooses among the team's competitions.
class StandingsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                              public Infrastructure::IHandle<std::shared_ptr<API::Model::Team>>,
                              public Infrastructure::IHandle<std::shared_ptr<API::Model::Tournament>>,
                              public Infrastructure::IHandle<std::shared_ptr<API::Model::Season>>,
                              public Infrastructure::IHandle<std::shared_ptr<API::Model::Event>>,
                              public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::EventViewModel, Event)
    QORV_OBJECT_PROPERTY(Items::TeamViewModel, Team)
    QORV_OBJECT_PROPERTY(Items::SeasonViewModel, Season)
    QORV_OBJECT_PROPERTY(Items::TournamentViewModel, Tournament)
    QORV_OBJECT_PROPERTY(Items::TournamentViewModel, CurrentTournament)
    Q_PROPERTY(QList<QObject*> TeamTournaments READ TeamTournamentsObjects NOTIFY TeamTournamentsChanged)
    Q_PROPERTY(QObject* TournamentChangedCommand READ TournamentChangedCommandObject CONSTANT)
    Q_PROPERTY(bool IsFullStandingsEnabled READ IsFullStandingsEnabled WRITE SetIsFullStandingsEnabled NOTIFY IsFullStandingsEnabledChanged)
    QORV_PROPERTY(bool, ShowAllStandings)
    QORV_PROPERTY(bool, ShowHomeStandings)
    QORV_PROPERTY(bool, ShowAwayStandings)
    Q_PROPERTY(QObject* ShowAllStandingsCommand READ ShowAllStandingsCommandObject CONSTANT)
    Q_PROPERTY(QObject* ShowHomeStandingsCommand READ ShowHomeStandingsCommandObject CONSTANT)
    Q_PROPERTY(QObject* ShowAwayStandingsCommand READ ShowAwayStandingsCommandObject CONSTANT)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, HomeAwayPickerVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FollowViewVisibility)

public:
    using TeamPtr = std::shared_ptr<API::Model::Team>;
    using TournamentPtr = std::shared_ptr<API::Model::Tournament>;
    using SeasonPtr = std::shared_ptr<API::Model::Season>;
    using EventPtr = std::shared_ptr<API::Model::Event>;
    using FavoritesChangedMessage = Helpers::FavoritesHelper::FavoritesChangedMessage;
    using StandingsType = API::Model::TournamentTableRow::Type;
    using ItemList = std::vector<std::shared_ptr<ViewModel>>;
    using StandingsReply = API::ListOf<API::Model::TournamentTable>;

    StandingsTabViewModel();
    ~StandingsTabViewModel() override;

    QString Header() const override;

    void Handle(const TeamPtr& team) override;
    void Handle(const TournamentPtr& tournament) override;
    void Handle(const SeasonPtr& season) override;
    void Handle(const EventPtr& event) override;
    void Handle(const FavoritesChangedMessage& message) override;

    const std::vector<std::shared_ptr<Items::TournamentViewModel>>& TeamTournaments() const { return _teamTournaments; }

    bool IsFullStandingsEnabled() const;
    // Stores the setting, then switches the columns of every header and row shown; nothing reloads.
    void SetIsFullStandingsEnabled(bool value);

    StandingsType CurrentView() const { return _currentView; }
    void ShowStandings(StandingsType view);
    void OnTournamentChanged(const std::shared_ptr<Items::TournamentViewModel>& tournament);

    Infrastructure::ICommand* ShowAllStandingsCommand() const { return _showAllCommand.get(); }
    Infrastructure::ICommand* ShowHomeStandingsCommand() const { return _showHomeCommand.get(); }
    Infrastructure::ICommand* ShowAwayStandingsCommand() const { return _showAwayCommand.get(); }
    Infrastructure::RelayCommand<QObject*>* TournamentChangedCommand() const { return _tournamentChangedCommand.get(); }

    // One load (activation, refresh): the team page's tables or those of the league or event.
    QCoro::Task<> LoadStandings();

    // The list of a reply for a view: per table a header, its rows ordered for the view, the
    // promotion hint, the footnotes of the rows and of the table, and the tie-breaking rules. The
    // teams given are marked as home and away team. No reply gives no items.
    static ItemList CreateStandingsItems(const StandingsReply& reply, StandingsType view, const TeamPtr& homeTeam,
                                         const TeamPtr& awayTeam);
    // The colour index of each promotion of one table, by promotion id.
    static QHash<int, int> CreatePromotionColorIndexMappings(
        const std::optional<API::JsonMap<std::shared_ptr<API::Model::Promotion>>>& promotions);

signals:
    void TeamTournamentsChanged();
    void IsFullStandingsEnabledChanged();

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;
    void OnShare() override;

private:
    using StandingsFunction = std::function<ItemList(StandingsType)>;

    bool IgnoresMessages() const;
    void HandleTournament(const TournamentPtr& tournament);
    QCoro::Task<> LoadTeamStandings();
    QCoro::Task<> MergeIntoItems(ItemList items);
    void SetHomeAwayPickerFrom(const StandingsReply& reply);
    QList<QObject*> TeamTournamentsObjects() const;
    QObject* ShowAllStandingsCommandObject() const { return _showAllCommand.get(); }
    QObject* ShowHomeStandingsCommandObject() const { return _showHomeCommand.get(); }
    QObject* ShowAwayStandingsCommandObject() const { return _showAwayCommand.get(); }
    QObject* TournamentChangedCommandObject() const { return _tournamentChangedCommand.get(); }

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    StandingsType _currentView = StandingsType::All;
    StandingsFunction _standingsFunction;
    std::vector<std::shared_ptr<Items::TournamentViewModel>> _teamTournaments;
    std::unique_ptr<Infrastructure::RelayCommand<>> _showAllCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _showHomeCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _showAwayCommand;
    std::unique_ptr<Infrastructure::RelayCommand<QObject*>> _tournamentChangedCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
