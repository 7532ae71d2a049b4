/*
 * Turns match view model data into the values two QML charts bind to: the bars of the live form
 * and the polygons of the score graph. Both follow the same path: SetViewModel connects
 * DataUpdated and calls Refresh, Refresh copies the non-null points, and RefreshView works out the
 * new state and emits Redrawn. Each object keeps its own FinishState between redraws and hands it
 * to ApplyFinishRule. The live form keeps its columns and rescales bars, so a resize only moves
 * the overlay, while the score graph is computed again for each new size.
 */
#include "GraphChartState.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "viewmodels/match/LiveFormViewModel.h"
#include "viewmodels/match/ScoreGraphViewModel.h"

namespace Qorvalynx::Views::Details {

using ViewModels::Items::LiveFormViewModel;
using ViewModels::Items::ScoreGraphViewModel;

// ---- columns ----

int LiveFormColumnsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : Count();
}

QVariant LiveFormColumnsModel::data(const QModelIndex& index, int role) const
{
    // Both vectors grow together in SetMinutes, so this one check covers _minutes and _columns.
    if (!index.isValid() || index.row() >= Count())
        return {};
    const auto row = static_cast<size_t>(index.row());
    switch (role) {
    case MinuteRole:
        return _minutes[row];
    case UpRole:
        return _columns[row].Up;
    case DownRole:
        return _columns[row].Down;
    default:
        return {};
    }
}

QHash<int, QByteArray> LiveFormColumnsModel::roleNames() const
{
    return { { MinuteRole, "minute" }, { UpRole, "up" }, { DownRole, "down" } };
}

void LiveFormColumnsModel::SetMinutes(const std::vector<double>& minutes)
{
    // Only the sizes are compared: a list that is not longer is ignored, and minutes already held
    // are not overwritten.
    if (minutes.size() <= _minutes.size())
        return;
    // The last row is inclusive: going from 3 columns to 5 minutes announces rows 3 to 4. Views
    // must hear this before the vectors grow.
    beginInsertRows({}, Count(), static_cast<int>(minutes.size()) - 1);
    for (size_t i = _minutes.size(); i < minutes.size(); ++i) {
        _minutes.push_back(minutes[i]);
        _columns.push_back({});
    }
    endInsertRows();
    emit CountChanged();
}

void LiveFormColumnsModel::SetScale(int row, const BarScale& scale)
{
    if (row < 0 || row >= Count())
        return;
    auto& column = _columns[static_cast<size_t>(row)];
    // An unchanged scale ends here, so a full redraw reports only the rows whose bars moved.
    if (column.Up == scale.Up && column.Down == scale.Down)
        return;
    column = scale;
    emit dataChanged(index(row), index(row), { UpRole, DownRole });
}

// ---- live form ----

LiveFormChartState::LiveFormChartState(QObject* parent)
    : QObject(parent), _firstHalf(new LiveFormColumnsModel(this)), _secondHalf(new LiveFormColumnsModel(this)),
      _extraTime(new LiveFormColumnsModel(this))
{
}

QObject* LiveFormChartState::ViewModelObject() const
{
    return _viewModel.data();
}

void LiveFormChartState::SetViewModel(QObject* viewModel)
{
    auto* liveForm = qobject_cast<LiveFormViewModel*>(viewModel);
    // An object of another kind casts to null and is handled like a cleared view model; the chart
    // then keeps its last drawing.
    if (liveForm == _viewModel)
        return;
    if (_viewModel)
        disconnect(_viewModel, nullptr, this, nullptr);
    _viewModel = liveForm;
    if (_viewModel) {
        // The points may be stored on any thread; the redraw always runs here.
        connect(_viewModel, &LiveFormViewModel::DataUpdated, this, &LiveFormChartState::Refresh, Qt::QueuedConnection);
        // Draws what the view model already holds instead of waiting for its next update.
        Refresh();
    }
    emit ViewModelChanged();
}

void LiveFormChartState::SetGraphWidth(double width)
{
    // The comparison is relative, so against the initial 0 only an exact 0 counts as equal.
    if (qFuzzyCompare(width, _graphWidth))
        return;
    _graphWidth = width;
    emit GraphWidthChanged();
    UpdatePositions();
}

void LiveFormChartState::SetStatusWidth(double width)
{
    if (qFuzzyCompare(width, _statusWidth))
        return;
    _statusWidth = width;
    emit StatusWidthChanged();
    UpdatePositions();
}

void LiveFormChartState::Refresh()
try {
    if (!_viewModel)
        return;
    QList<QPointF> points;
    if (const auto& items = _viewModel->LiveFormItems()) {
        for (const auto& item : *items) {
            if (item)
                points.append(QPointF(item->Minute, item->Value));
        }
    }
    const auto header = _viewModel->EventHeader();
    // Without a header the description is empty, which still counts as a status to show, since
    // only "HT" hides it.
    RefreshView(points, header ? header->StatusDescription() : QString(), _viewModel->IsFinished());
}
QORV_QML_CATCH()

void LiveFormChartState::RefreshView(const QList<QPointF>& points, const QString& statusDescription, bool isFinished)
{
    if (points.isEmpty())
        return;
    const int count = static_cast<int>(points.size());
    const LiveFormMarkers markers = FindLiveFormMarkers(points);

    const auto extend = [this](LiveFormColumnsModel* grid, const std::vector<double>& minutes) {
        // Only rows added by this call are entered in the map: growing from 3 to 5 columns
        // registers rows 3 and 4. Rows never move, so earlier entries stay valid.
        const int first = grid->Count();
        grid->SetMinutes(minutes);
        for (int row = first; row < grid->Count(); ++row)
            _columns[minutes[static_cast<size_t>(row)]] = ColumnRef { grid, row, 0 };
    };
    // This is a copy on purpose: SetMinutes finds the new rows by comparing the extended list with
    // the grid's own, shorter one.
    auto firstHalf = _firstHalf->Minutes();
    ExtendHalfColumns(firstHalf, markers.FirstHalf, false);
    extend(_firstHalf, firstHalf);
    auto secondHalf = _secondHalf->Minutes();
    ExtendHalfColumns(secondHalf, markers.SecondHalf, true);
    extend(_secondHalf, secondHalf);
    // Until this holds, the extra time grid gets no columns.
    if (IsBeyondRegularTime(count, markers)) {
        auto extraTime = _extraTime->Minutes();
        ExtendExtraTimeColumns(extraTime, markers.FirstExtraTime, markers.SecondExtraTime);
        extend(_extraTime, extraTime);
    }

    _statusVisible = statusDescription != QStringLiteral("HT");
    _firstHalfComplete = IsFirstHalfComplete(statusDescription, count, markers);

    // The first redraw sets the bars at once; later ones animate the bars whose value moved.
    _animateBars = !_finish.FirstRenderPass;
    for (const auto& point : points) {
        // The key is the exact double, so a point is drawn only if a column was made with the very
        // same minute; others are skipped.
        const auto found = _columns.find(point.x());
        if (found == _columns.end())
            continue;
        found->second.LastValue = point.y();
        found->second.Grid->SetScale(found->second.Row, LiveFormBarScale(point.y()));
    }

    // Comes after _animateBars was read from _finish, because this call is handed that state.
    const FinishStep step = ApplyFinishRule(_finish, isFinished, false);
    // Both grid flags latch: once true they stay true for the life of this object, whatever later
    // steps say.
    _unfilledGridShown = _unfilledGridShown || step.FadeUnfilledGrid;
    _filledGridShown = _filledGridShown || step.FadeFilledGrid;
    _progressVisible = step.ShowProgress;
    // The column count covers all grids together. While the progress is hidden, the fraction keeps
    // its last value.
    if (step.ShowProgress)
        _restFraction = LiveFormRestFraction(count, static_cast<int>(_columns.size()), markers.FirstHalf);
    emit Redrawn();
    // Must follow the new _restFraction, from which the line position is derived.
    UpdatePositions();
}

void LiveFormChartState::UpdatePositions()
{
    // The line comes first because the label is placed relative to it.
    _lineX = ProgressLineX(_graphWidth, _restFraction, LiveFormLineInset);
    _statusX = StatusLabelX(_lineX, _graphWidth, _statusWidth);
    emit PositionsChanged();
}

// ---- score graph ----

ScoreGraphChartState::ScoreGraphChartState(QObject* parent) : QObject(parent)
{
    // Unlike the bars of the live form chart, the polygons are drawn in pixels: a new size draws
    // them again (the finished-match fades are not repeated).
    connect(this, &ScoreGraphChartState::SizeChanged, this, [this] {
        // With no points there is nothing to redraw; the stored size is used by the next Refresh.
        if (_viewModel && _viewModel->ScoreGraphPoints() && !_viewModel->ScoreGraphPoints()->isEmpty())
            Refresh();
    });
}

QObject* ScoreGraphChartState::ViewModelObject() const
{
    return _viewModel.data();
}

void ScoreGraphChartState::SetViewModel(QObject* viewModel)
{
    auto* graph = qobject_cast<ScoreGraphViewModel*>(viewModel);
    if (graph == _viewModel)
        return;
    if (_viewModel)
        disconnect(_viewModel, nullptr, this, nullptr);
    _viewModel = graph;
    if (_viewModel) {
        connect(_viewModel, &ScoreGraphViewModel::DataUpdated, this, &ScoreGraphChartState::Refresh, Qt::QueuedConnection);
        Refresh();
    }
    emit ViewModelChanged();
}

void ScoreGraphChartState::SetGraphWidth(double width)
{
    if (qFuzzyCompare(width, _graphWidth))
        return;
    _graphWidth = width;
    // The handler connected in the constructor answers this signal by redrawing, so the setter
    // does not call Refresh itself.
    emit SizeChanged();
}

void ScoreGraphChartState::SetHomeHeight(double height)
{
    if (qFuzzyCompare(height, _homeHeight))
        return;
    _homeHeight = height;
    emit SizeChanged();
}

void ScoreGraphChartState::SetAwayHeight(double height)
{
    if (qFuzzyCompare(height, _awayHeight))
        return;
    _awayHeight = height;
    emit SizeChanged();
}

void ScoreGraphChartState::SetStatusWidth(double width)
{
    if (qFuzzyCompare(width, _statusWidth))
        return;
    _statusWidth = width;
    // The status width only affects the label, but it shares this signal, so the polygons are
    // rebuilt as well.
    emit SizeChanged();
}

void ScoreGraphChartState::Refresh()
try {
    if (!_viewModel)
        return;
    QList<int> values;
    if (const auto& points = _viewModel->ScoreGraphPoints()) {
        // A null point leaves no gap: the values after it move up one place.
        for (const auto& point : *points) {
            if (point)
                values.append(point->Value);
        }
    }
    RefreshView(values, _viewModel->Quantum(), _viewModel->MaxStreak(), _viewModel->IsFinished());
}
QORV_QML_CATCH()

void ScoreGraphChartState::RefreshView(const QList<int>& values, int quantum, std::optional<int> maxStreak, bool isFinished)
{
    if (values.isEmpty())
        return;
    const ScoreGraphGeometry geometry = ComputeScoreGraph(values, quantum, maxStreak, _graphWidth, _homeHeight, _awayHeight);
    // Like the empty list above, this leaves before any member changes, so the previous drawing
    // stays and Redrawn is not emitted.
    if (geometry.Length == 0)
        return;
    // The polygons are replaced as a whole; without clearing, each redraw would add its points to
    // the old outline.
    _homePoints.clear();
    for (const auto& point : geometry.HomePolygon)
        _homePoints.append(point);
    _awayPoints.clear();
    for (const auto& point : geometry.AwayPolygon)
        _awayPoints.append(point);
    // Entries are overwritten in place in a list that starts with four, so the geometry must not
    // supply more than four lines. A line without a value becomes a null QVariant, which also
    // clears an x left from an earlier redraw.
    for (size_t i = 0; i < geometry.QuarterLines.size(); ++i)
        _quarterLines[static_cast<qsizetype>(i)] = geometry.QuarterLines[i] ? QVariant(*geometry.QuarterLines[i]) : QVariant();

    const FinishStep step = ApplyFinishRule(_finish, isFinished, true);
    // Latched, so a redraw after a resize cannot hide the grids again.
    _gridsShown = _gridsShown || step.FadeFilledGrid;
    if (!step.ShowProgress) {
        _progressVisible = false;
    } else {
        _progressVisible = true;
        // The fraction comes from the same geometry as the polygons, and the line and label are
        // then derived from it in that order. In the hidden case all three keep their old values.
        _restFraction = geometry.RestFraction;
        _lineX = ProgressLineX(_graphWidth, _restFraction, ScoreGraphLineInset);
        _statusX = StatusLabelX(_lineX, _graphWidth, _statusWidth);
    }
    emit Redrawn();
}

} // namespace Qorvalynx::Views::Details
