/*
 * Leads the page from a message that names a competition to the tabs of one of its seasons. A bare
 * id is first completed by LoadTournamentInfo, which publishes the full record so that it comes
 * back through Handle; that handler keeps it in _tournament and starts LoadTournament. The loaded
 * seasons fill Seasons, and OnSeasonSelected publishes the chosen season's record and has
 * UpdateTabs set the tabs by its flags. Until then the empty-state tab stands in for loading,
 * failure or an empty answer. Both loads hold a QPointer to the page, because it can be destroyed
 * while they wait.
 */
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Category.h"
#include "api/model/Sport.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/ColorUtilities.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/competition/CompetitionShareText.h"

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::Season;
using Qorvalynx::API::Model::Tournament;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Pages {

LeagueDetailsPageViewModel::LeagueDetailsPageViewModel(std::shared_ptr<Tabs::LeagueDetailsTabViewModel> leagueDetailsTab,
                                                       std::shared_ptr<Tabs::LeagueMatchesTabViewModel> leagueMatchesTab,
                                                       std::shared_ptr<Tabs::StandingsTabViewModel> standingsTab,
                                                       std::shared_ptr<Tabs::LeagueTopStatsTabViewModel> leagueTopStatsTab,
                                                       std::shared_ptr<Tabs::LeagueEmptyStateTabViewModel> leagueEmptyStateTab)
    : _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _leagueDetailsTabViewModel(std::move(leagueDetailsTab))
    , _leagueMatchesTabViewModel(std::move(leagueMatchesTab))
    , _standingsTabViewModel(std::move(standingsTab))
    , _leagueTopStatsTabViewModel(std::move(leagueTopStatsTab))
    , _leagueEmptyStateTabViewModel(std::move(leagueEmptyStateTab))
    , _seasonSelectedCommand(std::make_unique<Infrastructure::RelayCommand<QObject*>>([this](QObject* parameter) {
        // The command delivers a bare QObject pointer, so the owning pointer is found again by
        // comparing addresses in Seasons. A parameter that is not in the list leaves chosen null,
        // and OnSeasonSelected then clears CurrentSeason without changing which tabs there are.
        std::shared_ptr<Items::SeasonViewModel> chosen;
        if (const auto seasons = Seasons()) {
            for (const auto& item : seasons->ItemList()) {
                if (item.get() == parameter)
                    chosen = std::dynamic_pointer_cast<Items::SeasonViewModel>(item);
            }
        }
        OnSeasonSelected(chosen);
    }))
{
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
    // These values hold until the first colour reaches Handle. The white foreground and dark theme
    // also stay after that when the colour is a dark one, since the handler replaces them just for
    // white or bright colours.
    SetHeaderBackground(Constants::QorvalynxBlack40Brush());
    SetHeaderForeground(Constants::QorvalynxTitleBarWhiteBrush());
    SetHeaderTheme(QString::fromLatin1(DarkTheme));
}

LeagueDetailsPageViewModel::~LeagueDetailsPageViewModel()
{
    // Repeats the step of OnClose for a page that is destroyed without having been closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void LeagueDetailsPageViewModel::OnInitialize()
{
    // Lists open the page with the record itself; publish it under its own type so that the page
    // and its tabs receive it as the competition.
    const QVariant parameter = Parameter();
    if (parameter.metaType() == QMetaType::fromType<std::shared_ptr<Tournament>>())
        SetParameter(QVariant::fromValue(NavigationParameter::Create(parameter.value<std::shared_ptr<Tournament>>())));
    else if (parameter.metaType() == QMetaType::fromType<ActivationParameters>())
        SetParameter(QVariant::fromValue(NavigationParameter::Create(parameter.value<ActivationParameters>())));
    // Comes after the conversion, so that the base class finds the typed parameter and not the raw
    // record or id. A parameter of another type is left as it was.
    BasePageViewModel::OnInitialize();
}

void LeagueDetailsPageViewModel::Handle(const ActivationParameters& parameters)
{
    // An id is of use just while no competition is known and no completion is under way. A failed
    // completion clears its flag, so a later id message can start a new one.
    if (_tournament || _completingTournament)
        return;
    Async::Detach(RunTaskAsync([this, id = parameters.TournamentId] { return LoadTournamentInfo(id); }));
}

// Takes the id by value: the coroutine keeps its own copy, while a reference could outlive the
// caller's string during the wait.
QCoro::Task<> LeagueDetailsPageViewModel::LoadTournamentInfo(QString tournamentId)
{
    QPointer<LeagueDetailsPageViewModel> self(this);
    // Stays set after a successful answer. Should the published record still count as known only
    // by its id, Handle then sends no further request, which keeps the two from calling each other
    // without end.
    _completingTournament = true;
    ShowLoadingPlaceholderTab();
    auto request = _dataService->GetTournamentInfoAsync(tournamentId);
    const auto tournament = co_await request;
    if (!self)
        co_return;
    if (!tournament) {
        _completingTournament = false;
        // No answer: the page says that the service cannot be reached and offers to try again,
        // rather than a page without anything (or one saying that there is nothing).
        if (!_tournament) {
            // The retry may be run much later, so it checks that the page still exists and that no
            // other message has brought the competition in the meantime.
            ShowPlaceholderTab(true, [self, tournamentId] {
                if (self && !self->_tournament)
                    Async::Detach(self->RunTaskAsync([self, tournamentId] { return self->LoadTournamentInfo(tournamentId); }));
            });
        }
        co_return;
    }
    // Has to go before the record is published: the tennis branch of LoadTournament adds the
    // matches tab without taking a placeholder out itself.
    RemovePlaceholderTab();
    Infrastructure::PublishOnUIThread(*_eventAggregator, tournament);
}

// An id of zero or below gives false, as there is nothing to ask the service for; such a record is
// used as it stands.
bool LeagueDetailsPageViewModel::IsKnownOnlyById(const Tournament& tournament)
{
    // A record that carries nothing but the id (a list's record always has its category), or whose
    // category says that it stands for an id.
    if (tournament.Id <= 0)
        return false;
    // When there is a category it decides alone: a category id of -1 means incomplete even if the
    // record has a name, and a category id of 5 means complete even if the names are blank.
    if (tournament.Category)
        return tournament.Category->Id < 0;
    return !tournament.UniqueId && tournament.Name.trimmed().isEmpty() && tournament.UniqueName.trimmed().isEmpty();
}

void LeagueDetailsPageViewModel::Handle(const std::shared_ptr<Tournament>& tournament)
{
    // The first complete record wins. _tournament is not cleared again in this class, so the page
    // keeps to one competition for its whole life.
    if (_tournament || !tournament)
        return;
    if (IsKnownOnlyById(*tournament)) {
        // Completed from the service first; the complete record comes back as this message.
        if (!_completingTournament)
            Async::Detach(LoadTournamentInfo(QString::number(tournament->Id)));
        // _tournament is left null here; otherwise the complete record would be turned away by the
        // first check when it arrives.
        return;
    }
    _tournament = tournament;
    SetTitle(tournament->UniqueNameOrName());
    Async::Detach(RunTaskAsync([this, tournament] { return LoadTournament(tournament); }));
}

// A failure sets the tab's result to Failed and keeps ShowEmptyState off; an answer without
// content does the opposite, and its caller passes no retry action.
void LeagueDetailsPageViewModel::ShowPlaceholderTab(bool failed, std::function<void()> retry)
{
    SetShowEmptyState(!failed);
    _leagueEmptyStateTabViewModel->SetRetryAction(std::move(retry));
    _leagueEmptyStateTabViewModel->EndLoad(failed ? Tabs::LeagueEmptyStateTabViewModel::LoadResult::Failed
                                                  : Tabs::LeagueEmptyStateTabViewModel::LoadResult::Empty);
    // The tab is often there already, put in by ShowLoadingPlaceholderTab, and must not be listed
    // twice.
    if (!Items().Contains(_leagueEmptyStateTabViewModel))
        Items().Add(_leagueEmptyStateTabViewModel);
    Handle(Constants::QorvalynxGreenCBrush().Color);
    ActivateFirstTab();
}

void LeagueDetailsPageViewModel::ShowLoadingPlaceholderTab()
{
    // The placeholder itself counts as a tab here, so a repeated load does not add it a second
    // time.
    if (Items().Count() > 0)
        return;
    _leagueEmptyStateTabViewModel->ResetLoadState();
    _leagueEmptyStateTabViewModel->BeginLoad();
    Items().Add(_leagueEmptyStateTabViewModel);
    ActivateFirstTab();
}

void LeagueDetailsPageViewModel::RemovePlaceholderTab()
{
    if (!Items().Contains(_leagueEmptyStateTabViewModel))
        return;
    SetShowEmptyState(false);
    _leagueEmptyStateTabViewModel->ResetLoadState();
    // Deactivated while it is still in Items, then removed. ActivateFirstTab can afterwards choose
    // a real tab, because the former active item is no longer listed.
    if (ActiveItem() == _leagueEmptyStateTabViewModel)
        DeactivateItem(_leagueEmptyStateTabViewModel);
    Items().Remove(_leagueEmptyStateTabViewModel);
}

QCoro::Task<> LeagueDetailsPageViewModel::LoadTournament(std::shared_ptr<Tournament> tournament)
{
    QPointer<LeagueDetailsPageViewModel> self(this);
    if (API::Model::ObjectEquals(tournament->Sport(), API::Model::Sport::Tennis()) && !tournament->UniqueId) {
        // A tennis tournament without seasons: its matches are all there is.
        Items().Add(_leagueMatchesTabViewModel);
        // Following needs a UniqueId, which this branch lacks; UpdateTabs applies the same
        // condition to the other competitions.
        _leagueMatchesTabViewModel->SetFollowViewVisibility(Visibility::Collapsed);
    } else {
        ShowLoadingPlaceholderTab();
        API::ListOf<Season> seasons;
        // The two kinds of id belong to different service calls, so a UniqueId must not be sent to
        // the tournament call or the other way round.
        if (tournament->UniqueId) {
            auto request = _dataService->GetUniqueTournamentSeasonsAsync(QString::number(*tournament->UniqueId));
            seasons = co_await request;
        } else {
            auto request = _dataService->GetTournamentSeasonsAsync(QString::number(tournament->Id));
            seasons = co_await request;
        }
        if (!self)
            co_return;
        // No list at all means that no answer came, which is a failure with a retry. An empty list
        // is a valid answer and leads to the empty state below, without one.
        if (!seasons) {
            // Calls LoadTournament directly, because Handle would ignore the same record now that
            // _tournament is set.
            ShowPlaceholderTab(true, [self, tournament] {
                if (self)
                    Async::Detach(self->RunTaskAsync([self, tournament] { return self->LoadTournament(tournament); }));
            });
            co_return;
        }
        if (seasons->isEmpty()) {
            ShowPlaceholderTab(false, nullptr);
            co_return;
        } else {
            RemovePlaceholderTab();
            ViewModelCollection::Items items;
            for (const auto& season : *seasons) {
                // Seasons that offer none of these four are left out of the picker. HasTopPlayers
                // is not among them, so a season with nothing but top players is left out too.
                if (!season || !(season->HasEvents || season->HasStandings || season->HasCupTree || season->HasTournamentInfo))
                    continue;
                items.push_back(_viewModelFactory->CreateViewModel<Items::SeasonViewModel, Season>(
                    std::make_shared<ModelWrapperContext<Season>>(season)));
            }
            SetSeasons(std::make_shared<ViewModelCollection>(std::move(items)));
            // The competition's own season is preferred, and the first of the list is the
            // fallback. With seasons 30, 20 and 10 and the competition at 20, the second is
            // chosen; had 20 been filtered out above, it would be 30.
            std::shared_ptr<Items::SeasonViewModel> chosen;
            const auto& list = Seasons()->ItemList();
            if (tournament->Season) {
                for (const auto& item : list) {
                    auto season = std::dynamic_pointer_cast<Items::SeasonViewModel>(item);
                    if (season && season->Model() && season->Model()->Id == tournament->Season->Id) {
                        chosen = season;
                        break;
                    }
                }
            }
            if (!chosen && !list.empty())
                chosen = std::dynamic_pointer_cast<Items::SeasonViewModel>(list.front());
            OnSeasonSelected(chosen);
            // Publishing the season may have ended the page. The check inside OnSeasonSelected
            // leaves just that method, so it is needed here again before members are touched.
            if (!self)
                co_return;
            SetShowEmptyState(false);
        }
    }
    // Handle keeps the first colour it gets, so the default green must not be sent when the
    // details tab is about to publish the competition's own. The tennis branch chooses no season
    // and therefore gets the green.
    const auto current = CurrentSeason();
    if (!current || !current->Model() || !current->Model()->HasTournamentInfo) {
        // Without the details tab nobody else colours the header.
        Handle(Constants::QorvalynxGreenCBrush().Color);
    }
    ActivateFirstTab();
}

void LeagueDetailsPageViewModel::ActivateFirstTab()
{
    // The tabs arrive after the page was first activated (with the seasons): the first of them
    // becomes the active tab then, so that it loads and shows, as it would have at activation.
    const auto active = ActiveItem();
    // An active tab that is still listed is kept, so the user is not moved away from it. An active
    // item that has since been removed counts as none.
    if (IsActive() && (!active || !Items().Contains(active)) && Items().Count() > 0)
        ActivateItem(Items().At(0));
}

void LeagueDetailsPageViewModel::OnSeasonSelected(const std::shared_ptr<Items::SeasonViewModel>& season)
{
    // Read before SetCurrentSeason, which would otherwise make the first choice look like a later
    // one.
    const bool firstChoice = CurrentSeason() == nullptr;
    SetCurrentSeason(season);
    if (season) {
        QPointer<LeagueDetailsPageViewModel> self(this);
        // The season is announced before the tabs change, and a subscriber may end the page while
        // handling it, hence the check that follows.
        if (const auto record = season->Model())
            Infrastructure::PublishOnUIThread(*_eventAggregator, record);
        if (!self)
            return;
        UpdateTabs(season);
    }
    // A first choice has no earlier season to clear away. On a later one the three tabs that
    // depend on the season are reset and the active tab is refreshed. The details tab is not
    // reset, since it loads by the competition's id and not by season.
    if (!firstChoice) {
        _standingsTabViewModel->ResetViewModelState();
        _leagueMatchesTabViewModel->ResetViewModelState();
        _leagueTopStatsTabViewModel->ResetViewModelState();
        if (const auto active = ActiveItem())
            static_cast<IRefresh*>(active.get())->Refresh();
    }
}

void LeagueDetailsPageViewModel::UpdateTabs(const std::shared_ptr<Items::SeasonViewModel>& season)
{
    const auto record = season ? season->Model() : nullptr;
    if (!record)
        return;
    const std::vector<ItemPtr> allTabs { _leagueDetailsTabViewModel, _standingsTabViewModel, _leagueMatchesTabViewModel,
                                         _leagueTopStatsTabViewModel };
    // At most one tab carries the follow view. With standings, matches and a UniqueId but no
    // tournament info, standings shows it and matches hides it; matches shows it only without
    // standings. With tournament info both hide it, as the details tab then shows its own.
    const bool hasUniqueId = _tournament && _tournament->UniqueId.has_value();
    _standingsTabViewModel->SetFollowViewVisibility(record->HasStandings && !record->HasTournamentInfo && hasUniqueId
                                                        ? Visibility::Visible
                                                        : Visibility::Collapsed);
    _leagueMatchesTabViewModel->SetFollowViewVisibility(!record->HasStandings && !record->HasTournamentInfo && hasUniqueId
                                                            ? Visibility::Visible
                                                            : Visibility::Collapsed);
    UpdateItem(allTabs, _leagueDetailsTabViewModel, record->HasTournamentInfo);
    UpdateItem(allTabs, _standingsTabViewModel, record->HasStandings);
    UpdateItem(allTabs, _leagueMatchesTabViewModel, record->HasEvents);
    UpdateItem(allTabs, _leagueTopStatsTabViewModel, record->HasTopPlayers);
}

void LeagueDetailsPageViewModel::Handle(const QColor& color)
{
    if (_colorsReceived)
        return;
    // Set before the work goes to the UI thread, so that a second colour is ignored even if the
    // first has not been applied yet.
    _colorsReceived = true;
    Infrastructure::ActionExtensions::OnUIThread([this, color] {
        // A light background needs dark text and the light theme to stay readable; for other
        // colours the constructor's values remain.
        if (Helpers::ColorUtilities::IsColorWhite(color) || Helpers::ColorUtilities::IsColorBright(color)) {
            SetHeaderForeground(Constants::QorvalynxBlack40Brush());
            SetHeaderTheme(QString::fromLatin1(LightTheme));
        }
        SetHeaderBackground(Helpers::ColorExtensions::ToSolidColorBrush(color));
    });
}

void LeagueDetailsPageViewModel::OnShare()
{
    // Before the competition is known the name stays empty, and the shared text is then the web
    // address alone.
    QString name;
    if (_tournament) {
        name = !_tournament->UniqueName.trimmed().isEmpty() ? _tournament->UniqueName : _tournament->Name;
        // Reached with a null name just when UniqueName is blank and Name is null; then the
        // current season's name is used, or TennisSeasonName if there is no season.
        if (name.isNull()) {
            const auto season = CurrentSeason();
            name = season && season->Model() ? season->Model()->Name : _tournament->TennisSeasonName;
        }
    }
    CompetitionShareText::Share(name);
}

void LeagueDetailsPageViewModel::OnClose()
{
    BasePageViewModel::OnClose();
    // The closed page may still be held by others, and without this a later message could start a
    // load on it.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

} // namespace Qorvalynx::ViewModels::Pages
