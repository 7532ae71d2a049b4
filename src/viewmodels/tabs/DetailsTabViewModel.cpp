/*
 * Runs the details tab of a match: it learns the match from a message, loads the details, and
 * keeps a header and, for football in progress, a one-second timer. One of two messages sets it
 * up, either a whole event, whose header shows at once, or just an id, which starts loading
 * directly. LoadEventDetails is the common path of both first loads and of refresh: it publishes
 * the record, then updates the header, the ratings notices and the timer. The timer starts only
 * while the tab is active and stops at deactivation.
 */
#include "viewmodels/tabs/DetailsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/EventList.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/Strings.h"
#include "services/sharing/IShareService.h"
#include "viewmodels/items/event/EventDisplayHelpers.h"
#include "viewmodels/pages/MatchDetailsPageViewModel.h"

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

} // namespace

DetailsTabViewModel::DetailsTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _eventAggregator(Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>())
    , _dataService(Infrastructure::IoC::Resolve<API::IDataService>())
    , _viewModelFactory(Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _applicationSettings(Infrastructure::IoC::Resolve<Settings::IApplicationSettings>())
    , _timerFactory(Infrastructure::IoC::Resolve<Infrastructure::ITimerFactory>())
{
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

DetailsTabViewModel::~DetailsTabViewModel()
{
    // The tick handler holds a bare this, so the timer must stop before the object goes.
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
    // Both message handlers that name the match share this flag, so whichever message comes first
    // fixes it and the other kind is then ignored too.
    if (_messageReceived || !event)
        return;
    _messageReceived = true;
    _eventId = QString::number(event->Id);
    _event = event;
    // Asked at once; the first load waits for this same request.
    _eventDetailsTask.emplace(_dataService->GetEventDetailsAsync(_eventId));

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
    // Set before the load starts, so that an activation during it does not begin a second load.
    _loadingFromActivationParams = true;
    Async::Detach(LoadFromActivationParameters());
}

QCoro::Task<> DetailsTabViewModel::LoadFromActivationParameters()
{
    QPointer<DetailsTabViewModel> self(this);
    auto run = RunTaskAsync([this]() -> QCoro::Task<> {
        QPointer<DetailsTabViewModel> guard(this);
        co_await LoadEventDetails();
        if (!guard)
            co_return;
        // Graph loads are not awaited.
    });
    co_await run;
    if (!self)
        co_return;
    _loadingFromActivationParams = false;
    SetIsLoaded(true);
    StartStatusTimer();
}

void DetailsTabViewModel::Handle(const Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    // The pool task below captures this shared_ptr, which keeps the header alive even if the tab
    // goes away meanwhile.
    const auto header = EventHeader();
    if (!header)
        return;
    // Only the team items of the header change; they move their notifications to the UI thread.
    QThreadPool::globalInstance()->start([header, message] {
        // An exception leaving a pool task would end the program, so it is caught and logged here.
        try {
            header->Handle(message);
        } catch (...) {
            Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        }
    });
}

// C.
void DetailsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // Coming back to a loaded tab only restarts the timer; newer details come through OnRefresh.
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
    auto run = RunTaskAsync([this]() -> QCoro::Task<> { co_await LoadEventDetails(); });
    co_await run;
    if (!self)
        co_return;
    SetIsLoaded(true);
    StartStatusTimer();
}

void DetailsTabViewModel::OnDeactivate()
{
    ItemsTabViewModel::OnDeactivate();
    StopStatusTimer();
}

void DetailsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    StopStatusTimer();
    // Messages stop at closing, even if something still holds the tab; the destructor repeats this
    // for a tab that was not closed first.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

// D.
void DetailsTabViewModel::OnRefresh()
{
    Async::Detach(RefreshDetails());
}

QCoro::Task<> DetailsTabViewModel::RefreshDetails()
{
    auto run = RunTaskAsync([this]() -> QCoro::Task<> { co_await LoadEventDetails(); });
    co_await run;
}

void DetailsTabViewModel::OnShare()
{
    if (!_event)
        return;
    auto share = Infrastructure::IoC::Resolve<Services::IShareService>();
    const QUrl webUrl = _dataService->BaseWebUrl();
    share->ShareStatus(webUrl.host(), webUrl.toString() + u"\n"_s + _event->ToString(), true);
}

// E.
QCoro::Task<> DetailsTabViewModel::LoadEventDetails()
{
    if (_eventId.isNull())
        co_return;
    QPointer<DetailsTabViewModel> self(this);

    API::RecordOf<API::Model::EventDetails> details;
    if (_eventDetailsTask) {
        // Taken out and cleared before the wait, so a load that starts meanwhile makes its own
        // request instead of waiting on a task already moved from.
        auto pending = std::move(*_eventDetailsTask);
        _eventDetailsTask.reset();
        details = co_await pending;
    } else {
        auto request = _dataService->GetEventDetailsAsync(_eventId);
        details = co_await request;
    }
    // Without an answer, the header and event already there stay as they are.
    if (!self || !details)
        co_return;

    // Subscribers run code of their own, which may let the tab go, hence the second check of self.
    Infrastructure::PublishOnUIThread(*_eventAggregator, details);
    if (!self)
        co_return;

    std::shared_ptr<Event> event;
    // Game may be absent and its list may be empty; either way event stays null and the earlier
    // header is kept.
    if (details->Game) {
        const auto events = details->Game->ToFlatList();
        if (!events.isEmpty())
            event = events.first();
    }
    if (!event)
        co_return;
    _event = event;

    auto header = _viewModelFactory->CreateViewModel<EventDetailsHeaderViewModel>(std::make_shared<EventContext>(event));
    // An existing header is updated in place, so its holders go on with the same object; the new
    // one only carries the data over.
    if (const auto existing = EventHeader())
        existing->Update(header.get());
    else
        SetEventHeader(header);

    UpdatePlayerRatingsInfoViewVisibilites();
    // The answer may have moved the match from not started to in progress, so starting the timer
    // is tried again here.
    Infrastructure::ActionExtensions::OnUIThread([this] { StartStatusTimer(); });

    SetIsCoverageInfoMessageVisible(event->Coverage == -1 && !event->IsFinished());
}

// J.
void DetailsTabViewModel::StartStatusTimer()
{
    const auto header = EventHeader();
    if (!IsActive() || !header)
        return;
    const auto event = header->CurrentEvent();
    if (!event || !EventDisplayHelpers::IsStatus(event->Status, API::Model::Status::InProgress())
        || !EventDisplayHelpers::IsSport(event->Sport, API::Model::Sport::Football()))
        return;
    // Starting is asked for from several places; without this, an earlier timer would be replaced
    // without being stopped.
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
    _statusTimer->SetTickHandler({});
    _statusTimer.reset();
}

// K.
void DetailsTabViewModel::UpdatePlayerRatingsInfoViewVisibilites()
{
    if (!_event)
        return;
    // Both start hidden and at most one is shown: for football with player statistics, a delayed
    // match gives the not-available notice, a finished one the info, and a status outside both
    // groups neither. Without statistics, or in another sport, both stay hidden, which also undoes
    // the choice of an earlier load.
    Visibility info = Visibility::Collapsed;
    Visibility notAvailable = Visibility::Collapsed;
    if (_event->HasEventPlayerStatistics && EventDisplayHelpers::IsSport(_event->Sport, API::Model::Sport::Football())) {
        if (_event->IsNotStarted() || EventDisplayHelpers::IsStatus(_event->Status, API::Model::Status::Delayed()))
            notAvailable = Visibility::Visible;
        else if (_event->IsFinished() || _event->IsLive() || _event->IsInterrupted())
            info = Visibility::Visible;
    }
    SetProperty(_playerRatingInfoVisibility, info, u"PlayerRatingInfoVisibility"_s);
    SetProperty(_playerRatingsNotAvailableVisibility, notAvailable, u"IsPlayerRatingsNotAvailableMessageVisibility"_s);
}

std::shared_ptr<Infrastructure::ICommand> DetailsTabViewModel::PlayerRatingInfoCommand()
{
    // Held in a member because PlayerRatingInfoCommandObject returns a bare pointer; the next call
    // replaces the command, and the earlier one lives on only if someone else shares it.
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
    return PlayerRatingInfoCommand().get();
}

} // namespace Qorvalynx::ViewModels::Tabs
