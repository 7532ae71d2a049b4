/*
 * Copies the match header's teams, times and live state into the captions around a graph, and
 * hands out cancellation tokens for loading its points. InitializeCaptions fills the captions from
 * a context, whereas TakeOverCaptions copies them from another graph item that already has them.
 * BeginLoad belongs at the start of each load, because it ends the previous load's claim before
 * issuing a new token.
 */
#include "viewmodels/match/EventGraphViewModelBase.h"

#include "api/client/IDataService.h"
#include "api/model/Event.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

EventGraphViewModelBase::EventGraphViewModelBase(QObject* parent)
    : ViewModel(parent), _dataService(Infrastructure::IoC::Resolve<API::IDataService>())
{
}

std::shared_ptr<EventDetailsHeaderViewModel>
EventGraphViewModelBase::InitializeCaptions(const std::shared_ptr<ViewModelContext>& context)
{
    // A missing context, header or match leaves the captions and the event id as they were; the
    // caller can still get a header back when only its match is missing.
    auto header = context ? context->GetPropertyOfTypeOrDefault<std::shared_ptr<EventDetailsHeaderViewModel>>(nullptr)
                          : nullptr;
    const auto event = header ? header->CurrentEvent() : nullptr;
    if (!event)
        return header;
    _eventId = QString::number(event->Id);
    const bool live = event->IsLive();
    const bool liveOrInterrupted = live || event->IsInterrupted();
    SetIsLive(live);
    SetIsFinished(event->IsFinished());
    SetHomeTeam(header->HomeTeam());
    SetAwayTeam(header->AwayTeam());
    // A live or interrupted match shows the start time alone; otherwise the date goes in front,
    // separated by a space.
    SetLiveFormStartTime(liveOrInterrupted ? header->StartTime() : header->StartDate() + u" "_s + header->StartTime());
    SetLiveFormStatusForeground(liveOrInterrupted ? Resources::Constants::QorvalynxGreenBBrush()
                                                  : Resources::Constants::QorvalynxBlack80Brush());
    return header;
}

void EventGraphViewModelBase::TakeOverCaptions(EventGraphViewModelBase& other)
{
    SetIsLive(other.IsLive());
    SetIsFinished(other.IsFinished());
    SetHomeTeam(other.HomeTeam());
    SetAwayTeam(other.AwayTeam());
    SetLiveFormStartTime(other.LiveFormStartTime());
    SetLiveFormStatusForeground(other.LiveFormStatusForeground());
    SetLiveFormEndStatus(other.LiveFormEndStatus());
}

Async::CancellationToken EventGraphViewModelBase::BeginLoad()
{
    if (_updateCancellationTokenSource)
        _updateCancellationTokenSource->Cancel();
    // Each load needs its own source: the older load keeps the token just cancelled, and the new
    // one starts with a token that this cancel does not touch.
    _updateCancellationTokenSource = std::make_shared<Async::CancellationTokenSource>();
    return _updateCancellationTokenSource->Token();
}

} // namespace Qorvalynx::ViewModels::Items
