/*
 * Loads an event's score graph and derives the minute reached and the largest score difference
 * from its points. Initialize sets only the captions; Update fetches and stores the points, then
 * raises DataUpdated so that readers fetch the list again.
 */
#include "viewmodels/match/ScoreGraphViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/ScoreGraph.h"
#include "viewmodels/match/EventDisplayHelpers.h"

#include <QPointF>
#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

ScoreGraphViewModel::ScoreGraphViewModel(QObject* parent) : EventGraphViewModelBase(parent)
{
}

void ScoreGraphViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    const auto header = InitializeCaptions(context);
    if (!header || !header->CurrentEvent())
        return;
    SetLiveFormEndStatus(IsLive() ? u"FT"_s : header->StatusDescription());
}

void ScoreGraphViewModel::UpdateCore(ViewModel* baseOther)
{
    // Takes over the captions only; the points stay until the next Update.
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
    // The object may be gone after the wait, so self is tested before any member is touched. A
    // cancelled or empty answer keeps the earlier graph.
    if (!self || token.IsCancellationRequested() || !graph || !graph->Points)
        co_return;
    _scoreGraphPoints = *graph->Points;
    SetQuantum(graph->Quantum);
    double lastMinute = 0;
    // Lower bound of the scale: differences up to 12 still give 20, while -27 gives 27.
    int largest = 20;
    bool any = false;
    for (const auto& point : *graph->Points) {
        if (!point)
            continue;
        lastMinute = any ? std::max(lastMinute, point->Minute) : point->Minute;
        any = true;
        largest = std::max(largest, std::abs(point->Value));
    }
    SetCurrentMinute(any ? EventDisplayHelpers::GroupedNumber(std::llround(lastMinute)) + u"'"_s : QString());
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
