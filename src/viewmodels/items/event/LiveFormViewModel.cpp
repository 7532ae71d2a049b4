/*
 * Loads and holds the chart data of two match graphs, together with the captions around them. The
 * shared base reads the event header from the context and keeps the event id, which Update needs,
 * so Initialize has to run first. Update then asks the data service, waits in a coroutine and
 * stores the answer unless a newer load has started meanwhile; DataUpdated tells the chart to read
 * the points again. Both graphs turn their stored points into (minute, value) pairs on demand.
 */
#include "viewmodels/items/event/LiveFormViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Event.h"
#include "api/model/LiveFormItemList.h"
#include "api/model/ScoreGraph.h"
#include "api/model/Status.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "services/dialogs/IContentDialogService.h"
#include "viewmodels/items/event/EventDisplayHelpers.h"
#include "viewmodels/items/event/LiveFormInfoDialogViewModel.h"

#include <QPointF>
#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

EventGraphViewModelBase::EventGraphViewModelBase(QObject* parent)
    : ViewModel(parent), _dataService(Infrastructure::IoC::Resolve<API::IDataService>())
{
}

std::shared_ptr<EventDetailsHeaderViewModel>
EventGraphViewModelBase::InitializeCaptions(const std::shared_ptr<ViewModelContext>& context)
{
    auto header = context ? context->GetPropertyOfTypeOrDefault<std::shared_ptr<EventDetailsHeaderViewModel>>(nullptr)
                          : nullptr;
    // A missing context or header gives null here. A header without an event is still returned,
    // with the captions left untouched, so callers have to test both.
    const auto event = header ? header->CurrentEvent() : nullptr;
    if (!event)
        return header;
    // While this id is null, Update returns without sending a request.
    _eventId = QString::number(event->Id);
    const bool live = event->IsLive();
    const bool liveOrInterrupted = live || event->IsInterrupted();
    SetIsLive(live);
    SetIsFinished(event->IsFinished());
    // A live or interrupted match shows the start time alone; otherwise the start date and a space
    // come before it.
    SetLiveFormStartTime(liveOrInterrupted ? header->StartTime() : header->StartDate() + u" "_s + header->StartTime());
    SetLiveFormStatusForeground(liveOrInterrupted ? Resources::Constants::QorvalynxGreenBBrush()
                                                  : Resources::Constants::QorvalynxBlack80Brush());
    return header;
}

void EventGraphViewModelBase::TakeOverCaptions(EventGraphViewModelBase& other)
{
    SetIsLive(other.IsLive());
    SetIsFinished(other.IsFinished());
    SetLiveFormStartTime(other.LiveFormStartTime());
    SetLiveFormStatusForeground(other.LiveFormStatusForeground());
    SetLiveFormEndStatus(other.LiveFormEndStatus());
}

Async::CancellationToken EventGraphViewModelBase::BeginLoad()
{
    // The old source is cancelled before it is replaced: the load holding its token sees the
    // cancellation when it resumes and drops its answer.
    if (_updateCancellationTokenSource)
        _updateCancellationTokenSource->Cancel();
    _updateCancellationTokenSource = std::make_shared<Async::CancellationTokenSource>();
    return _updateCancellationTokenSource->Token();
}

LiveFormViewModel::LiveFormViewModel(QObject* parent) : EventGraphViewModelBase(parent)
{
}

void LiveFormViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    const auto header = InitializeCaptions(context);
    SetEventHeader(header);
    const auto event = header ? header->CurrentEvent() : nullptr;
    if (!event)
        return;
    SetIsLiveOrInterrupted(event->IsLive() || event->IsInterrupted());
    // A match in progress gets the fixed label "FT" at the end of its axis; with another status
    // the header's own description stands there.
    SetLiveFormEndStatus(EventDisplayHelpers::IsStatus(event->Status, API::Model::Status::InProgress())
                             ? u"FT"_s
                             : header->StatusDescription());
}

void LiveFormViewModel::UpdateCore(ViewModel* baseOther)
{
    auto* other = dynamic_cast<LiveFormViewModel*>(baseOther);
    if (!other)
        return;
    SetEventHeader(other->EventHeader());
    SetIsLiveOrInterrupted(other->IsLiveOrInterrupted());
    TakeOverCaptions(*other);
    // The event id stays the first build's; Update loads the points next.
}

QCoro::Task<> LiveFormViewModel::Update()
{
    // The token is taken before the id check, so even a call that ends there cancels a load still
    // running.
    const Async::CancellationToken token = BeginLoad();
    if (_eventId.isNull())
        co_return;
    // The item can be destroyed during the await, which leaves self null. It is tested first on
    // resuming, because the lines after that touch members.
    QPointer<LiveFormViewModel> self(this);
    auto request = _dataService->GetLiveFormAsync(_eventId);
    const auto items = co_await request;
    if (!self || token.IsCancellationRequested() || !items)
        co_return;
    // A null answer never gets here and keeps the previous points, whereas an empty list replaces
    // them and still raises DataUpdated.
    _liveFormItems = QList<std::shared_ptr<API::Model::LiveFormItem>>(items->cbegin(), items->cend());
    emit DataUpdated();
}

QVariantList LiveFormViewModel::LiveFormPoints() const
{
    QVariantList points;
    if (_liveFormItems) {
        for (const auto& item : *_liveFormItems) {
            if (item)
                points << QPointF(item->Minute, item->Value);
        }
    }
    return points;
}

void LiveFormViewModel::ShowGraphInfo()
{
    if (!Infrastructure::IoC::IsRegistered<Services::IContentDialogService>())
        return;
    // The teams' logos join once the team items exist.
    auto dialog = std::make_shared<LiveFormInfoDialogViewModel>(QString(), QString());
    Infrastructure::IoC::Resolve<Services::IContentDialogService>()->ShowDialog(dialog);
}

std::shared_ptr<Infrastructure::ICommand> LiveFormViewModel::ShowGraphInfoCommand()
{
    // The command is shared and may outlive the item, so it holds a guarded pointer and does
    // nothing once the item is gone.
    _lastShowGraphInfoCommand = std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<LiveFormViewModel>(this)] {
        if (self)
            self->ShowGraphInfo();
    });
    return _lastShowGraphInfoCommand;
}

QObject* LiveFormViewModel::ShowGraphInfoCommandObject()
{
    // The raw pointer stays valid after the temporary shared pointer ends because
    // _lastShowGraphInfoCommand still owns the command. The next read replaces that owner.
    return ShowGraphInfoCommand().get();
}

ScoreGraphViewModel::ScoreGraphViewModel(QObject* parent) : EventGraphViewModelBase(parent)
{
}

void ScoreGraphViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    const auto header = InitializeCaptions(context);
    if (!header || !header->CurrentEvent())
        return;
    // IsLive() already holds this event's value, since InitializeCaptions set it above.
    SetLiveFormEndStatus(IsLive() ? u"FT"_s : header->StatusDescription());
}

void ScoreGraphViewModel::UpdateCore(ViewModel* baseOther)
{
    if (auto* other = dynamic_cast<ScoreGraphViewModel*>(baseOther))
        TakeOverCaptions(*other);
}

QCoro::Task<> ScoreGraphViewModel::Update()
{
    const Async::CancellationToken token = BeginLoad();
    if (_eventId.isNull())
        co_return;
    QPointer<ScoreGraphViewModel> self(this);
    auto request = _dataService->GetEventScoreGraphAsync(_eventId);
    const auto graph = co_await request;
    if (!self || token.IsCancellationRequested() || !graph || !graph->Points)
        co_return;
    _scoreGraphPoints = *graph->Points;
    SetQuantum(graph->Quantum);
    double lastMinute = 0;
    // Starting at 20 gives the streak a lower bound: values of -8 and 12 leave it at 20, while -27
    // raises it to 27, as the sign is dropped.
    int largest = 20;
    bool any = false;
    for (const auto& point : *graph->Points) {
        if (!point)
            continue;
        // The first usable point sets the minute and later ones can only raise it, so the points
        // need not be sorted: minutes 3, 10 and 7 give 10.
        lastMinute = any ? std::max(lastMinute, point->Minute) : point->Minute;
        any = true;
        largest = std::max(largest, std::abs(point->Value));
    }
    // The minute is rounded to a whole number, so 10.5 counts as 11; without a usable point the
    // caption is cleared.
    SetCurrentMinute(any ? EventDisplayHelpers::GroupedNumber(std::llround(lastMinute)) + u"'"_s : QString());
    // Both streak values are stored before DataUpdated, the signal their properties share with the
    // point list, so QML reads one consistent set.
    _maxStreak = largest;
    _balanceStreak = 0;
    emit DataUpdated();
}

QVariantList ScoreGraphViewModel::ScoreGraphPointList() const
{
    QVariantList points;
    if (_scoreGraphPoints) {
        for (const auto& point : *_scoreGraphPoints) {
            if (point)
                points << QPointF(point->Minute, point->Value);
        }
    }
    return points;
}

} // namespace Qorvalynx::ViewModels::Items
