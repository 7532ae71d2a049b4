/*
 * Drives the details tab of one match: header, result table, incidents, votes, odds and graphs.
 * The match arrives as a whole Event or just as an id, and the first message wins. Both routes,
 * and later refreshes, go through LoadEventDetails. Items on show are updated in place through
 * ShowBuilt and TakeItems. The tab may be destroyed while a request is pending, so coroutines that
 * go on using members test a QPointer first. A one-second timer advances the clock of a running
 * football match while the tab is active.
 */
#include "viewmodels/match/DetailsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/EventList.h"
#include "api/model/EventOddsCategory.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/LocalSettings.h"
#include "viewmodels/match/PointByPointGameViewModel.h"
#include "viewmodels/match/PointByPointPointViewModel.h"
#include "viewmodels/match/PointByPointSetViewModel.h"
#include "viewmodels/match/incidents/CardIncidentViewModel.h"
#include "viewmodels/match/incidents/GoalIncidentViewModel.h"
#include "viewmodels/match/incidents/InjuryTimeIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyTakerIncidentViewModel.h"
#include "viewmodels/match/incidents/PeriodIncidentViewModel.h"
#include "viewmodels/match/incidents/SubstitutionIncidentViewModel.h"
#include "localization/Strings.h"
#include "services/navigation/INavigationService.h"
#include "services/sharing/IShareService.h"
#include "viewmodels/common/ItemActions.h"
#include "viewmodels/match/ChatPageViewModel.h"
#include "viewmodels/match/EventDisplayHelpers.h"
#include "viewmodels/match/MatchDetailsPageViewModel.h"

#include <QPointer>
#include <QThreadPool>

#include <chrono>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Tabs {

namespace {

using API::Model::Event;
using Items::EventDetailsHeaderViewModel;
using Items::EventDisplayHelpers;
using EventContext = ModelWrapperContext<API::Model::Event>;

// Puts a freshly built item in its place: the item shown takes over its values, or, with none
// shown, the built one is shown.
template<typename Tab, typename Item>
void ShowBuilt(Tab& tab, std::shared_ptr<Item> (Tab::*shown)() const, void (Tab::*set)(const std::shared_ptr<Item>&),
               const std::shared_ptr<Item>& built)
{
    // Updating in place keeps the object the view is bound to; the built item then serves only as
    // a source of values.
    if (const auto existing = (tab.*shown)())
        existing->Update(built.get());
    else
        (tab.*set)(built);
}

} // namespace

DetailsTabViewModel::DetailsTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _eventAggregator(Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>())
    , _dataService(Infrastructure::IoC::Resolve<API::IDataService>())
    , _viewModelFactory(Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _applicationSettings(Infrastructure::IoC::Resolve<Settings::IApplicationSettings>())
    , _timerFactory(Infrastructure::IoC::Resolve<Infrastructure::ITimerFactory>())
    , _navigateToChatCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { NavigateToChat(); }))
{
    // Subscribing comes last, when the services that the Handle overloads use have been resolved.
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

DetailsTabViewModel::~DetailsTabViewModel()
{
    // The tick handler captures this, so the timer must be stopped before the object is gone.
    StopStatusTimer();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString DetailsTabViewModel::Header() const
{
    return Localization::Strings::Details();
}

// A: the page publishes the match it was opened with. Only the first match message counts.
void DetailsTabViewModel::Handle(const std::shared_ptr<Event>& event)
{
    // Shares _messageReceived with the overload for an id, so whichever message comes first fixes
    // the match. A null event does not use up that chance.
    if (_messageReceived || !event)
        return;
    _messageReceived = true;
    _eventId = QString::number(event->Id);
    _event = event;
    // Asked at once; the first load waits for this same request.
    _eventDetailsTask.emplace(_dataService->GetEventDetailsAsync(_eventId));

    // The header is built from the event as it was passed in, so it can be shown before the
    // details arrive. LoadEventDetails later updates this same item.
    auto context = std::make_shared<EventContext>(event);
    context->WithPropertyOfType(Contexts::ApplicationContext::Details);
    SetEventHeader(_viewModelFactory->CreateViewModel<EventDetailsHeaderViewModel>(context));
}

// B: the page was opened with the match's id only.
void DetailsTabViewModel::Handle(const DetailsTabActivationParameters& parameters)
{
    if (_messageReceived)
        return;
    _messageReceived = true;
    _eventId = parameters.Id;
    // Set before the load starts, so that an OnActivate arriving during the load does not begin a
    // second one.
    _loadingFromActivationParams = true;
    Async::Detach(LoadFromActivationParameters());
}

QCoro::Task<> DetailsTabViewModel::LoadFromActivationParameters()
{
    QPointer<DetailsTabViewModel> self(this);
    auto run = RunTaskAsync([this]() -> QCoro::Task<> {
        QPointer<DetailsTabViewModel> guard(this);
        // The details must come first on this route: LoadGraph gives up while _event is null, and
        // here only LoadEventDetails sets it.
        co_await LoadEventDetails();
        if (guard)
            StartGraphLoads();
    });
    co_await run;
    if (!self)
        co_return;
    _loadingFromActivationParams = false;
    SetIsLoaded(true);
    // An OnActivate that came during the load returned early without starting the timer, so it is
    // started here. StartStatusTimer itself checks that the tab is active.
    StartStatusTimer();
}

void DetailsTabViewModel::Handle(const Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    const auto header = EventHeader();
    if (!header)
        return;
    // Only the team items of the header change; they move their notifications to the UI thread.
    QThreadPool::globalInstance()->start([header, message] {
        // An exception must not leave a pool task, so it goes to the logger. The lambda holds the
        // header by shared_ptr, which keeps it alive even if the tab goes first.
        try {
            header->Handle(message);
        } catch (...) {
            Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        }
    });
}

void DetailsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // A loaded tab only needs its clock again. A tab still loading from an id is left alone, since
    // that load finishes the job itself. Otherwise this is the first activation and the load
    // begins here.
    if (IsLoaded()) {
        StartStatusTimer();
        return;
    }
    if (_loadingFromActivationParams)
        return;
    Async::Detach(LoadOnFirstActivation());
}

QCoro::Task<> DetailsTabViewModel::LoadOnFirstActivation()
{
    QPointer<DetailsTabViewModel> self(this);
    auto run = RunTaskAsync([this]() -> QCoro::Task<> {
        // The graphs start before the details, unlike on the id route. The event message has
        // already set _event, so they can load alongside the details request.
        StartGraphLoads();
        co_await LoadEventDetails();
    });
    co_await run;
    if (!self)
        co_return;
    SetIsLoaded(true);
    StartStatusTimer();
}

void DetailsTabViewModel::OnDeactivate()
{
    // The clock need not tick while the tab is inactive; OnActivate starts it again.
    ItemsTabViewModel::OnDeactivate();
    StopStatusTimer();
}

void DetailsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    StopStatusTimer();
    // Ends message delivery at closing time, even if something still holds the object. The
    // destructor repeats it for a tab that was never closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void DetailsTabViewModel::OnRefresh()
{
    Async::Detach(RefreshDetails());
}

QCoro::Task<> DetailsTabViewModel::RefreshDetails()
{
    auto run = RunTaskAsync([this]() -> QCoro::Task<> {
        QPointer<DetailsTabViewModel> guard(this);
        // Waiting for the details lets the graphs go by the new event's HasLiveForm and
        // HasScoreGraph flags and not by those of the previous load.
        co_await LoadEventDetails();
        if (guard)
            StartGraphLoads();
    });
    co_await run;
}

void DetailsTabViewModel::StartGraphLoads()
{
    // Both loads are detached, so neither holds up the other or the coroutine that starts them.
    Async::Detach(LoadLiveForm());
    Async::Detach(LoadScoreGraph());
}

void DetailsTabViewModel::NavigateToChat()
{
    if (!_event)
        return;
    // The setting defaults to false, so without a stored value the user gets the message and not
    // the chat page.
    if (Settings::LocalSettings::Load<bool>(ChatSocketSettingKey, false)) {
        Infrastructure::IoC::Resolve<Services::INavigationService>()->Navigate<Pages::ChatPageViewModel>(
            QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(_event)));
        return;
    }
    Items::ItemActions::ShowMessage(Localization::Strings::ChatViewNotAvailable());
}

void DetailsTabViewModel::OnShare()
{
    if (!_event)
        return;
    auto share = Infrastructure::IoC::Resolve<Services::IShareService>();
    const QUrl webUrl = _dataService->BaseWebUrl();
    share->ShareStatus(webUrl.host(), webUrl.toString() + u"\n"_s + _event->ToString(), true);
}

QCoro::Task<> DetailsTabViewModel::LoadEventDetails()
{
    // The id is null until one of the match messages has arrived, so there is nothing to ask for
    // yet.
    if (_eventId.isNull())
        co_return;
    QPointer<DetailsTabViewModel> self(this);
    BeginLoad();

    API::RecordOf<API::Model::EventDetails> details;
    // The first load uses the request started by the event message. It is moved out and the
    // optional cleared before the wait, so a refresh in the meantime sends its own request and no
    // task is awaited twice.
    if (_eventDetailsTask) {
        auto pending = std::move(*_eventDetailsTask);
        _eventDetailsTask.reset();
        details = co_await pending;
    } else {
        auto request = _dataService->GetEventDetailsAsync(_eventId);
        details = co_await request;
    }
    if (!self)
        co_return;
    if (!details) {
        EndLoad(LoadResult::Failed);
        co_return;
    }
    EndLoad(LoadResult::Content);

    // Published before the event is unpacked, so listeners get the details even if no event is
    // found in them. They run code of their own, hence the new test of self afterwards.
    Infrastructure::PublishOnUIThread(*_eventAggregator, details);
    if (!self)
        co_return;

    // The match is the first event of the flattened list. If there is none, the method ends and
    // the items on show stay as they are.
    std::shared_ptr<Event> event;
    if (details->Game) {
        const auto events = details->Game->ToFlatList();
        if (!events.isEmpty())
            event = events.first();
    }
    if (!event)
        co_return;
    _event = event;

    // On the id route this creates the first header; on the other it updates the one built from
    // the message.
    ShowBuilt(*this, &DetailsTabViewModel::EventHeader, &DetailsTabViewModel::SetEventHeader,
              _viewModelFactory->CreateViewModel<EventDetailsHeaderViewModel>(std::make_shared<EventContext>(event)));

    UpdatePlayerRatingsInfoViewVisibilites();
    // The new data may show that the match has started since the last load, so the timer
    // conditions are tested again.
    Infrastructure::ActionExtensions::OnUIThread([this] { StartStatusTimer(); });

    // Result table of a sport played in periods.
    const bool scored = event->HomeScore && event->AwayScore && !event->HomeScore->IsEmpty() && !event->AwayScore->IsEmpty();
    const bool tableStatus = event->IsFinished() || event->IsLive() || event->WillContinue();
    if (event->Sport && event->Sport->HasPeriods() && scored && tableStatus) {
        auto context = std::make_shared<EventContext>(event);
        // Cricket and baseball have tables of their own; the other sports with periods share
        // ResultTable. The outer test has made sure that both scores are filled.
        if (EventDisplayHelpers::IsSport(event->Sport, API::Model::Sport::Cricket()))
            ShowBuilt(*this, &DetailsTabViewModel::CricketResultTable, &DetailsTabViewModel::SetCricketResultTable,
                      _viewModelFactory->CreateViewModel<Items::CricketResultTableViewModel>(context));
        else if (EventDisplayHelpers::IsSport(event->Sport, API::Model::Sport::Baseball()))
            ShowBuilt(*this, &DetailsTabViewModel::BaseballResultTable, &DetailsTabViewModel::SetBaseballResultTable,
                      _viewModelFactory->CreateViewModel<Items::BaseballInningsTableViewModel>(context));
        else
            ShowBuilt(*this, &DetailsTabViewModel::ResultTable, &DetailsTabViewModel::SetResultTable,
                      _viewModelFactory->CreateViewModel<Items::ResultTableViewModel>(context));
    }

    if (details->HasTennisStatistics) {
        auto statistics = LoadTennisStatistics();
        co_await statistics;
        if (!self)
            co_return;
    }

    // Incidents and point-by-point data fill the same Items list, so only one is loaded. Incidents
    // win when both are offered.
    if (details->HasIncidents) {
        auto incidents = LoadIncidents();
        co_await incidents;
    } else if (details->HasPointByPoint) {
        auto pointByPoint = LoadPointByPointIncidents();
        co_await pointByPoint;
    }
    if (!self)
        co_return;

    // Fan vote: always before kick-off (empty counts when the service has none), afterwards only
    // when votes were counted.
    std::shared_ptr<API::Model::Vote> vote = details->Vote;
    if (!vote && event->IsNotStarted()) {
        vote = std::make_shared<API::Model::Vote>();
        vote->Vote1 = 0;
        vote->Vote2 = 0;
        vote->VoteX = 0;
    }
    if (vote) {
        auto context = std::make_shared<ModelWrapperContext<API::Model::Vote>>(vote);
        // The event goes into the context beside the vote, so the item can be built from both.
        context->WithPropertyOfType(event);
        auto item = _viewModelFactory->CreateViewModel<Items::VoteViewModel>(context);
        // Before the start a total of 0 still shows the vote. Afterwards a total of 0 adds
        // nothing, while a total of 4 does.
        if (event->IsNotStarted() || item->TotalNumberOfVotes() > 0)
            ShowBuilt(*this, &DetailsTabViewModel::Vote, &DetailsTabViewModel::SetVote, item);
    }

    if (_applicationSettings->OddsVisible() && details->HasOdds) {
        auto odds = LoadOdds();
        co_await odds;
        if (!self)
            co_return;
    }

    // The item is built first and then asked whether it has anything to show; if not, it is
    // dropped.
    auto info = _viewModelFactory->CreateViewModel<Items::EventInfoViewModel>(std::make_shared<EventContext>(event));
    if (info->HasEventInfo())
        ShowBuilt(*this, &DetailsTabViewModel::EventInfo, &DetailsTabViewModel::SetEventInfo, info);

    SetIsCoverageInfoMessageVisible(event->Coverage == -1 && !event->IsFinished());
}

QCoro::Task<> DetailsTabViewModel::LoadIncidents()
{
    QPointer<DetailsTabViewModel> self(this);
    auto request = _dataService->GetEventIncidentsAsync(_eventId);
    const auto incidents = co_await request;
    // A request without a result leaves the list on show untouched.
    if (!self || !incidents)
        co_return;
    auto take = TakeItems(CreateIncidentViewModelCollection(incidents, _event ? _event->Sport : nullptr));
    co_await take;
}

std::shared_ptr<ViewModelCollection> DetailsTabViewModel::CreateIncidentViewModelCollection(
    const std::optional<QList<std::shared_ptr<API::Model::Incident>>>& incidents,
    const std::shared_ptr<API::Model::Sport>& sport) const
{
    using Class = API::Model::Incident::Class;
    ViewModelCollection::Items items;
    if (incidents) {
        for (const auto& incident : *incidents) {
            if (!incident)
                continue;
            // The sport is written into the incident itself before the item is created, so it is
            // already there when the factory builds from the context.
            incident->Sport = sport;
            auto context = std::make_shared<ModelWrapperContext<API::Model::Incident>>(incident);
            std::shared_ptr<ViewModel> item;
            switch (incident->IncidentClass) {
            case Class::Goal:
                item = _viewModelFactory->CreateViewModel<Items::GoalIncidentViewModel>(context);
                break;
            case Class::Card:
                item = _viewModelFactory->CreateViewModel<Items::CardIncidentViewModel>(context);
                break;
            case Class::Substitution:
                item = _viewModelFactory->CreateViewModel<Items::SubstitutionIncidentViewModel>(context);
                break;
            case Class::InjuryTime:
                item = _viewModelFactory->CreateViewModel<Items::InjuryTimeIncidentViewModel>(context);
                break;
            case Class::Period:
                item = _viewModelFactory->CreateViewModel<Items::PeriodIncidentViewModel>(context);
                break;
            case Class::Penalty:
                item = _viewModelFactory->CreateViewModel<Items::PenaltyIncidentViewModel>(context);
                break;
            case Class::PenaltyTaker:
                item = _viewModelFactory->CreateViewModel<Items::PenaltyTakerIncidentViewModel>(context);
                break;
            // An unknown incident creates no item, and the null test below keeps it out of the
            // list. A new class needs a case here to appear.
            case Class::Unknown:
                break;
            }
            if (item)
                items.push_back(std::move(item));
        }
    }
    // The collection is never null. If no incident gives an item it is empty, and TakeItems
    // handles it like any other.
    return std::make_shared<ViewModelCollection>(std::move(items));
}

QCoro::Task<> DetailsTabViewModel::LoadPointByPointIncidents()
{
    QPointer<DetailsTabViewModel> self(this);
    auto request = _dataService->GetEventPointByPointAsync(_eventId);
    const auto sets = co_await request;
    if (!self || !sets)
        co_return;
    auto take = TakeItems(CreatePointByPointIncidentViewModelCollection(sets));
    co_await take;
}

std::shared_ptr<ViewModelCollection> DetailsTabViewModel::CreatePointByPointIncidentViewModelCollection(
    const std::optional<QList<std::shared_ptr<API::Model::PointByPointSet>>>& sets) const
{
    ViewModelCollection::Items items;
    if (sets) {
        for (const auto& set : *sets) {
            // A set without games is skipped before its heading is added. Two sets with 9 and 0
            // games give one heading and 9 game items, 10 in all, with each heading directly
            // before its games.
            if (!set || !set->Games || set->Games->isEmpty())
                continue;
            items.push_back(_viewModelFactory->CreateViewModel<Items::PointByPointSetViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::PointByPointSet>>(set)));
            for (const auto& game : *set->Games) {
                if (!game)
                    continue;
                items.push_back(_viewModelFactory->CreateViewModel<Items::PointByPointGameViewModel>(
                    std::make_shared<ModelWrapperContext<API::Model::PointByPointGame>>(game)));
            }
        }
    }
    return std::make_shared<ViewModelCollection>(std::move(items));
}

QCoro::Task<> DetailsTabViewModel::LoadTennisStatistics()
{
    QPointer<DetailsTabViewModel> self(this);
    auto request = _dataService->GetTennisStatisticsAsync(_eventId);
    const auto statistics = co_await request;
    if (!self || !statistics)
        co_return;
    ShowBuilt(*this, &DetailsTabViewModel::TennisStatistics, &DetailsTabViewModel::SetTennisStatistics,
              _viewModelFactory->CreateViewModel<Items::TennisStatisticsViewModel>(
                  std::make_shared<ModelWrapperContext<API::Model::TennisStatistics>>(statistics)));
}

QCoro::Task<> DetailsTabViewModel::LoadOdds()
{
    QPointer<DetailsTabViewModel> self(this);
    auto request = _dataService->GetEventOddsAsync(_eventId);
    const auto odds = co_await request;
    if (!self || !odds)
        co_return;
    // Only the normal and handicap markets are shown.
    odds->removeIf([](const auto& category) {
        // The filter works on the received list itself, so the context below carries only the
        // categories to be shown.
        return !category || !Items::OddsViewModel::IsShownCategoryType(category->Type);
    });
    // If the filter leaves nothing, no odds item is built.
    if (odds->isEmpty())
        co_return;
    auto context = std::make_shared<ModelWrapperContext<API::Model::EventOddsList>>(odds);
    context->WithPropertyOfType(_event);
    ShowBuilt(*this, &DetailsTabViewModel::Odds, &DetailsTabViewModel::SetOdds,
              _viewModelFactory->CreateViewModel<Items::OddsViewModel>(context));
}

QCoro::Task<> DetailsTabViewModel::TakeItems(std::shared_ptr<ViewModelCollection> items)
{
    // The first list is shown as it is, and later ones are merged into the collection on show,
    // which keeps the view's object. The merge is awaited, so callers continue only once it is
    // done.
    if (const auto existing = Items()) {
        auto merge = existing->Update(items.get());
        co_await merge;
    } else {
        SetItems(std::move(items));
    }
}

// Shared path for both graphs. The member pointers name the event's flag and the property to fill,
// and hasPoints tells whether the loaded graph has content. The result is true only if a graph is
// on show at the end.
template<typename Graph>
QCoro::Task<bool> DetailsTabViewModel::LoadGraph(bool API::Model::Event::*available,
                                                 std::shared_ptr<Graph> (DetailsTabViewModel::*shown)() const,
                                                 void (DetailsTabViewModel::*set)(const std::shared_ptr<Graph>&),
                                                 bool (*hasPoints)(const Graph&))
{
    if (!_event)
        co_return false;
    // A graph shown earlier is removed when the event does not offer it.
    if (!((*_event).*available)) {
        (this->*set)(nullptr);
        co_return false;
    }
    QPointer<DetailsTabViewModel> self(this);
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType(EventHeader());
    ShowBuilt(*this, shown, set, _viewModelFactory->CreateViewModel<Graph>(context));

    // The local shared_ptr keeps the graph alive during its update, even if another load clears
    // the property meanwhile.
    const auto graph = (this->*shown)();
    auto load = graph->Update();
    co_await load;
    if (!self)
        co_return false;
    // The property is read again because it may have changed during the wait. A graph without
    // points is removed, so no empty one stays on show.
    if (const auto current = (this->*shown)(); current && !hasPoints(*current))
        (this->*set)(nullptr);
    co_return (this->*shown)() != nullptr;
}

QCoro::Task<> DetailsTabViewModel::LoadLiveForm()
{
    QPointer<DetailsTabViewModel> self(this);
    auto load = LoadGraph<Items::LiveFormViewModel>(&Event::HasLiveForm, &DetailsTabViewModel::LiveForm, &DetailsTabViewModel::SetLiveForm,
        [](const Items::LiveFormViewModel& graph) { return graph.LiveFormItems() && !graph.LiveFormItems()->isEmpty(); });
    const bool shown = co_await load;
    // Counting and hinting concern only a graph that is really shown, and they stop for good once
    // the hint has been given.
    if (!self || !shown || _applicationSettings->LiveGraphInfoShown())
        co_return;
    // Counts how often the graph was shown before the hint. Stored values 0, 1 and 2 become 1, 2
    // and 3; on the fourth time 3 > 2 holds, and the hint appears after one second.
    const int shownTimes = Settings::LocalSettings::Load<int>(u"LiveGraphInfoNumOfTimesShown"_s, 0);
    if (shownTimes > 2) {
        auto sleeper = Infrastructure::IoC::Resolve<Infrastructure::ISleeper>();
        auto wait = sleeper->SleepAsync(std::chrono::seconds(1));
        co_await wait;
        // During that second the tab may have been closed, left or lost its graph. The hint is
        // then not marked as shown, so a later load tries again.
        if (!self || !IsActive() || !LiveForm())
            co_return;
        _applicationSettings->SetLiveGraphInfoShown(true);
        LiveForm()->ShowGraphInfo();
    } else {
        Settings::LocalSettings::Store<int>(u"LiveGraphInfoNumOfTimesShown"_s, shownTimes + 1);
    }
}

QCoro::Task<> DetailsTabViewModel::LoadScoreGraph()
{
    auto load = LoadGraph<Items::ScoreGraphViewModel>(&Event::HasScoreGraph, &DetailsTabViewModel::ScoreGraph, &DetailsTabViewModel::SetScoreGraph,
        [](const Items::ScoreGraphViewModel& graph) { return graph.ScoreGraphPoints() && !graph.ScoreGraphPoints()->isEmpty(); });
    co_await load;
}

void DetailsTabViewModel::StartStatusTimer()
{
    const auto header = EventHeader();
    // Safe to call from several places, since it starts nothing unless the tab is active and has a
    // header.
    if (!IsActive() || !header)
        return;
    const auto event = header->CurrentEvent();
    if (!event || !EventDisplayHelpers::IsStatus(event->Status, API::Model::Status::InProgress())
        || !EventDisplayHelpers::IsSport(event->Sport, API::Model::Sport::Football()))
        return;
    // The old timer goes first, so repeated calls leave one timer ticking and not several.
    StopStatusTimer();
    _statusTimer = _timerFactory->CreateTimer();
    _statusTimer->SetInterval(std::chrono::milliseconds(1000));
    _statusTimer->SetTickHandler([this] { StatusTimerOnTick(); });
    _statusTimer->Start();
}

void DetailsTabViewModel::StatusTimerOnTick()
{
    if (const auto header = EventHeader())
        header->UpdateStatusTime();
}

void DetailsTabViewModel::StopStatusTimer()
{
    if (!_statusTimer)
        return;
    _statusTimer->Stop();
    // The handler holds a raw this, so it is cleared as well as the timer being stopped, in case
    // the timer object lives on elsewhere.
    _statusTimer->SetTickHandler({});
    _statusTimer.reset();
}

void DetailsTabViewModel::UpdatePlayerRatingsInfoViewVisibilites()
{
    if (!_event)
        return;
    // Both start Collapsed and at most one becomes Visible. A football match with player
    // statistics shows the "not available" message before the start or when delayed, and the info
    // once it is live, interrupted or finished.
    Visibility info = Visibility::Collapsed;
    Visibility notAvailable = Visibility::Collapsed;
    if (_event->HasEventPlayerStatistics && EventDisplayHelpers::IsSport(_event->Sport, API::Model::Sport::Football())) {
        if (_event->IsNotStarted() || EventDisplayHelpers::IsStatus(_event->Status, API::Model::Status::Delayed()))
            notAvailable = Visibility::Visible;
        else if (_event->IsFinished() || _event->IsLive() || _event->IsInterrupted())
            info = Visibility::Visible;
    }
    SetProperty(_playerRatingInfoVisibility, info, &DetailsTabViewModel::PlayerRatingInfoVisibilityChanged);
    SetProperty(_playerRatingsNotAvailableVisibility, notAvailable, &DetailsTabViewModel::IsPlayerRatingsNotAvailableMessageVisibilityChanged);
}

std::shared_ptr<Infrastructure::ICommand> DetailsTabViewModel::PlayerRatingInfoCommand()
{
    // Each call makes a new command and keeps it in the member. The lambda holds a QPointer, so a
    // command that outlives the tab does nothing.
    _lastPlayerRatingInfoCommand = std::make_shared<Infrastructure::RelayCommand<>>(
        [self = QPointer<DetailsTabViewModel>(this)] {
            if (!self)
                return;
            if (auto* page = qobject_cast<Pages::MatchDetailsPageViewModel*>(self->Parent()))
                page->ActivateLineupsItem();
        });
    return _lastPlayerRatingInfoCommand;
}

QObject* DetailsTabViewModel::PlayerRatingInfoCommandObject()
{
    // Returns a raw pointer, which stays valid because _lastPlayerRatingInfoCommand owns the
    // command. The next call replaces that owner.
    return PlayerRatingInfoCommand().get();
}

} // namespace Qorvalynx::ViewModels::Tabs
