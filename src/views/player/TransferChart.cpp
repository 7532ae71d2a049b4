/*
 * Turns a player's transfers into a chart that is built once and laid out again whenever its size
 * changes. Changes of view model, history, size or visibility lead to TryBuild, which does nothing
 * until all its conditions hold and then stores the transfers, the market value and the columns.
 * UpdateLayout derives the pixel values from that stored data: widths and scaled fees first, then
 * the line points, which need both. The arithmetic sits in TransferChartRules, free of any item
 * state, and the property getters only repack the stored results for markup.
 */
#include "views/player/TransferChart.h"

#include "api/model/Player.h"
#include "api/model/Team.h"
#include "api/model/Transfer.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/player/TransferViewModel.h"
#include "viewmodels/player/PlayerDetailsTabViewModel.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views {

namespace TransferChartRules {

QList<Transfer> ChartTransfers(const QList<Transfer>& newestFirst, qint64 today)
{
    QList<Transfer> chart;
    // Walking backwards puts transfers with equal timestamps in oldest-first order too; the stable
    // sort below keeps that order for ties.
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
        if (it->Timestamp <= today && it->Type != EndOfCareerType)
            chart.append(*it);
    }
    // A history that does not come newest first would leave every column but one without time and
    // draw the line against the left edge: the time axis runs by date whatever the delivered order.
    std::stable_sort(chart.begin(), chart.end(), [](const Transfer& a, const Transfer& b) { return a.Timestamp < b.Timestamp; });
    return chart;
}

QList<Column> Columns(const QList<Transfer>& chartTransfers, qint64 today)
{
    QList<Column> columns;
    const qsizetype count = chartTransfers.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 start = chartTransfers[i].Timestamp;
        // A column ends where the next one starts, and the last runs to today: transfers at 100
        // and 250 with today at 400 give weights of 150 and 150.
        const qint64 end = i + 1 < count ? chartTransfers[i + 1].Timestamp : today;
        Column column;
        column.Weight = static_cast<double>(std::max<qint64>(end - start, 0));
        // The last column's minimum of 26 exceeds the logo size of 24, so it has room for its logo
        // however recent the transfer is.
        column.MinWidth = i == count - 1 ? LastColumnMinWidth : ColumnMinWidth;
        column.Background = i % 2 == 0 ? Resources::Constants::QorvalynxBlackE0Brush() : Resources::Constants::QorvalynxTransparentBrush();
        // Without a team id the logo stays empty, which ColumnsValue reads as a column without a
        // logo.
        if (chartTransfers[i].TeamId > 0)
            column.LogoUri = chartTransfers[i].LogoUri;
        columns.append(column);
    }
    return columns;
}

// Holding one column at its minimum shrinks what is left for the others, so the shares are worked
// out afresh each round. With a total of 100, weights 2, 90 and 8 and minimums 4, 4 and 26, the
// first round holds the outer two; the second gives the middle one 100 - 4 - 26 = 70. Each
// repeated round holds at least one more column, so the loop ends.
QList<double> ColumnWidths(const QList<Column>& columns, double totalWidth)
{
    const qsizetype count = columns.size();
    QList<double> widths(count, 0.0);
    QList<bool> atMinimum(count, false);
    // Each round holds at their minimum the columns whose share falls below it, until the shares of
    // the rest all fit.
    for (;;) {
        double remaining = std::max(totalWidth, 0.0);
        double weights = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (atMinimum[i])
                remaining -= columns[i].MinWidth;
            else
                weights += columns[i].Weight;
        }
        // When the minimums alone exceed the total, nothing is left to share and the other columns
        // drop to their minimums as well; the widths then add up to more than totalWidth.
        remaining = std::max(remaining, 0.0);
        bool changed = false;
        for (qsizetype i = 0; i < count; ++i) {
            if (atMinimum[i])
                continue;
            // With no weight left the share is 0, which is below the positive minimums, so those
            // columns are held too. The division after the loop is therefore only reached for a
            // column when weights is above 0.
            const double share = weights > 0 ? remaining * columns[i].Weight / weights : 0.0;
            if (share < columns[i].MinWidth) {
                atMinimum[i] = true;
                changed = true;
            }
        }
        if (changed)
            continue;
        for (qsizetype i = 0; i < count; ++i)
            widths[i] = atMinimum[i] ? columns[i].MinWidth : remaining * columns[i].Weight / weights;
        return widths;
    }
}

// Only fees set the base line, while the market value may raise the top. Fees 0, 10 and 30 with a
// market value of 50 and a chart height of 103 give a scale of (103 - 3) / 50 = 2, so the fees sit
// at 0, 20 and 60, Highest at 60 and Current at 100.
FeeScale ScaleFees(const QList<double>& fees, double currentValue, double chartHeight)
{
    FeeScale result;
    if (fees.isEmpty())
        return result;
    double min = fees.first();
    double max = fees.first();
    for (double fee : fees) {
        if (fee < min)
            min = fee;
        if (fee > max)
            max = fee;
    }
    // Kept before the market value can raise max, because the highest-fee line must stay on the
    // highest fee.
    const double highest = max;
    if (currentValue > max)
        max = currentValue;
    const double range = max - min;
    result.Scale = std::abs(range) < 0.001 ? 0.0 : (chartHeight - StrokeThickness) / range;
    for (double fee : fees)
        result.Fees.append((fee - min) * result.Scale);
    result.Highest = (highest - min) * result.Scale;
    // A market value below the lowest fee gives a negative height, for which AxisBottom returns
    // none.
    result.Current = (currentValue - min) * result.Scale;
    return result;
}

QList<QPointF> LinePoints(const QList<double>& columnWidths, const QList<double>& scaledFees, double chartHeight)
{
    QList<QPointF> points;
    double x = 0;
    const qsizetype count = std::min(columnWidths.size(), scaledFees.size());
    for (qsizetype j = 0; j < count; ++j) {
        // The y coordinate grows downwards, so a higher fee is subtracted. The half stroke keeps
        // the line inside the area: at height 103 the lowest fee lies at y = 101.5 and a scaled
        // fee of 100 at y = 1.5.
        points.append(QPointF(x, chartHeight - HalfStroke - scaledFees[j]));
        x += columnWidths[j];
    }
    return points;
}

double BaseAxisBottom(double axisHeight)
{
    // The base line's centre lies 1.5 above the bottom edge, so an axis 1 thick gets a margin of
    // 1.
    return HalfStroke - axisHeight / 2.0;
}

std::optional<double> AxisBottom(double scaledValue, double axisHeight)
{
    // Written as a negated comparison so that a value that is not a number collapses the line too.
    if (!(scaledValue > 0))
        return std::nullopt;
    return scaledValue + HalfStroke - axisHeight / 2.0;
}

double EndYearLeftMargin(const QList<double>& columnWidths)
{
    if (columnWidths.isEmpty())
        return 0;
    double total = 0;
    for (double width : columnWidths)
        total += width;
    return total - columnWidths.last();
}

bool ShowsLogo(double columnWidth)
{
    return columnWidth >= LogoSize;
}

} // namespace TransferChartRules

namespace {

qint64 TransferChartToday()
{
    if (Infrastructure::IoC::IsRegistered<Infrastructure::IClock>())
        return Helpers::DateTimeUtilities::TodayTimestamp(Infrastructure::IoC::Resolve<Infrastructure::IClock>()->UtcNow());
    return Helpers::DateTimeUtilities::TodayTimestamp();
}

} // namespace

TransferChart::TransferChart(QQuickItem* parent) : QQuickItem(parent) {}

void TransferChart::SetViewModel(QObject* viewModel)
{
    if (_viewModel == viewModel)
        return;
    // Without this, the previous tab's history signal would go on calling TryBuild after the
    // switch.
    QObject::disconnect(_historyConnection);
    _viewModel = viewModel;
    // The history arrives after the tab has been shown: the chart is built once it is there.
    if (auto* tab = qobject_cast<ViewModels::Tabs::PlayerDetailsTabViewModel*>(viewModel))
        _historyConnection = connect(tab, &ViewModels::Tabs::PlayerDetailsTabViewModel::TransferHistoryItemsChanged, this,
                                     &TransferChart::TryBuild);
    emit ViewModelChanged();
    TryBuild();
}

void TransferChart::SetDrawingHeight(qreal height)
{
    // qFuzzyCompare is relative and of no use when one value is 0; adding 1 to both sides makes a
    // height of 0 comparable.
    if (qFuzzyCompare(_drawingHeight + 1, height + 1))
        return;
    _drawingHeight = height;
    emit DrawingHeightChanged();
    // Before the build there is nothing to lay out; TryBuild ends with a layout that uses the
    // stored height.
    if (_chartLoaded)
        UpdateLayout();
}

void TransferChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A pure move changes no widths or heights, so it needs no layout.
    if (newGeometry.size() == oldGeometry.size())
        return;
    if (_chartLoaded)
        UpdateLayout();
    else
        TryBuild();
}

void TransferChart::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        TryBuild();
}

void TransferChart::TryBuild()
{
    // Built once, the first time the chart is shown with a size, its view model and the history.
    auto* viewModel = qobject_cast<ViewModels::Tabs::PlayerDetailsTabViewModel*>(_viewModel.data());
    // Each trigger may come first, so every condition is tested on every call. Once the chart is
    // loaded, a later view model or history leaves the stored data as it is.
    if (_chartLoaded || !viewModel || !viewModel->TransferHistoryItems() || !isVisible() || width() <= 0 || height() <= 0)
        return;
    _chartLoaded = true;
    _builtToday = _today.value_or(TransferChartToday());

    QList<TransferChartRules::Transfer> history;
    if (const auto items = viewModel->TransferHistoryItems()) {
        for (const auto& item : items->ItemList()) {
            auto* row = dynamic_cast<ViewModels::Items::TransferViewModel*>(item.get());
            if (!row || !row->Model())
                continue;
            const auto& transfer = *row->Model();
            TransferChartRules::Transfer entry { transfer.TransferDateTimestamp, transfer.TransferFee, transfer.Type, 0, {} };
            if (const auto team = row->ToTeam()) {
                entry.TeamId = team->Model() ? team->Model()->Id : 0;
                entry.LogoUri = team->ImageUri();
            }
            history.append(entry);
        }
    }
    _transfers = TransferChartRules::ChartTransfers(history, _builtToday);
    const auto player = viewModel->LoadedPlayer();
    // A missing player or market value counts as 0; with fees of 0 or more that neither raises the
    // scale nor shows the market value line.
    _currentValue = player && player->MarketValue ? static_cast<double>(*player->MarketValue) : 0.0;
    _columns = TransferChartRules::Columns(_transfers, _builtToday);
    // The flag and the columns are already set here, so a listener that changes drawingHeight in
    // response gets a layout at once; the call below then publishes the final one.
    emit ChartLoadedChanged();
    UpdateLayout();
}

void TransferChart::UpdateLayout()
{
    // Until markup supplies a drawing height, the whole item height is used.
    const double chartHeight = _drawingHeight > 0 ? _drawingHeight : height();
    _widths = TransferChartRules::ColumnWidths(_columns, width());
    QList<double> fees;
    for (const auto& transfer : _transfers)
        fees.append(static_cast<double>(transfer.Fee));
    // Without transfers the result stays all zero, so both the market value line and the
    // highest-fee line are hidden.
    const auto scale = TransferChartRules::ScaleFees(fees, _currentValue, chartHeight);
    _points = TransferChartRules::LinePoints(_widths, scale.Fees, chartHeight);
    _currentAxisBottom = TransferChartRules::AxisBottom(scale.Current, _axisThickness);
    _highestAxisBottom = TransferChartRules::AxisBottom(scale.Highest, _axisThickness);
    _endYearLeftMargin = TransferChartRules::EndYearLeftMargin(_widths);
    emit LayoutChanged();
}

QVariantList TransferChart::ColumnsValue() const
{
    QVariantList columns;
    double x = 0;
    // The widths are empty until the first layout, so the bound on both lists yields no columns
    // before then.
    for (qsizetype i = 0; i < _columns.size() && i < _widths.size(); ++i) {
        const auto& column = _columns[i];
        // Depends on the current width, so a resize can show or hide a logo while the column
        // itself stays.
        const bool showsLogo = !column.LogoUri.isEmpty() && TransferChartRules::ShowsLogo(_widths[i]);
        columns.append(QVariantMap {
            { u"x"_s, x },
            { u"width"_s, _widths[i] },
            { u"color"_s, column.Background.Color },
            { u"logoUri"_s, showsLogo ? column.LogoUri : QString() },
            { u"showsLogo"_s, showsLogo },
        });
        x += _widths[i];
    }
    return columns;
}

QVariantList TransferChart::LinePointsValue() const
{
    QVariantList points;
    for (const auto& point : _points)
        points.append(point);
    return points;
}

QVariantList TransferChart::MarkerPointsValue() const
{
    // The markers centre themselves on the points of the line.
    return LinePointsValue();
}

} // namespace Qorvalynx::Views
