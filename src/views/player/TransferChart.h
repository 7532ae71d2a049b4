#pragma once

#include "foundation/mvvm/Brush.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Qorvalynx::Views {

// The rules of a player's transfer chart: a time axis from the first transfer to today split into
// one column per transfer (its width in proportion to the time spent after that transfer), a line
// through the fees with a marker at each transfer, and three reference lines (lowest fee, highest
// fee, current market value).
namespace TransferChartRules {

inline constexpr double StrokeThickness = 3.0;
inline constexpr double HalfStroke = StrokeThickness / 2.0;
inline constexpr double ColumnMinWidth = 4.0;
inline constexpr double LastColumnMinWidth = 26.0;
inline constexpr double LogoSize = 24.0;
inline constexpr double LogoTopMargin = 4.0;
inline constexpr int EndOfCareerType = 4;

struct Transfer
{
    qint64 Timestamp = 0;
    qint64 Fee = 0;
    int Type = 0;
    int TeamId = 0;
    QString LogoUri;
};

struct Column
{
    // The star weight: the seconds between this transfer and the next one (or today).
    double Weight = 0;
    double MinWidth = ColumnMinWidth;
    // The cell's background: every other column is shaded, from the first.
    ViewModels::Brush Background;
    // Empty when the column shows no club logo.
    QString LogoUri;
};

struct FeeScale
{
    double Scale = 0;
    // Heights above the base line.
    QList<double> Fees;
    double Highest = 0;
    double Current = 0;
};

// The transfers the chart shows, oldest first: the history comes newest first (one out of order is
// put in date order); transfers after today and ends of career are left out.
QList<Transfer> ChartTransfers(const QList<Transfer>& newestFirst, qint64 today);

// One column per chart transfer, in date order.
QList<Column> Columns(const QList<Transfer>& chartTransfers, qint64 today);

// Star-sized widths: the width left after the columns held at their minimum is shared in
// proportion to the weights; a column whose share is below its minimum gets the minimum.
QList<double> ColumnWidths(const QList<Column>& columns, double totalWidth);

// The fees lifted above the lowest fee and scaled so that the highest value (fee or current market
// value) sits (chart height - stroke) above the base line; a flat history has scale 0.
FeeScale ScaleFees(const QList<double>& fees, double currentValue, double chartHeight);

// One point per column, at the column's left edge (the transfer's date on the time axis).
QList<QPointF> LinePoints(const QList<double>& columnWidths, const QList<double>& scaledFees, double chartHeight);

// The bottom margin that centres a reference line of the given thickness at a height above the
// base line; none (the line is collapsed) for a height of zero or less, except the base line itself.
double BaseAxisBottom(double axisHeight);
std::optional<double> AxisBottom(double scaledValue, double axisHeight);

// The left margin of the end-year label: it starts under the last transfer.
double EndYearLeftMargin(const QList<double>& columnWidths);

// A club logo needs a column at least as wide as itself.
bool ShowsLogo(double columnWidth);

} // namespace TransferChartRules

// The transfer chart's container (TransferChartContainer): the first time it has a size and the
// player details view model as its view model, it reads the transfer history and the market value
// once; from then on it lays out the columns, the line, the markers and the reference lines for its
// current size (drawingHeight is the height of the drawing area below the logos).
class TransferChart : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* viewModel READ ViewModel WRITE SetViewModel NOTIFY ViewModelChanged)
    Q_PROPERTY(qreal drawingHeight READ DrawingHeight WRITE SetDrawingHeight NOTIFY DrawingHeightChanged)
    Q_PROPERTY(qreal axisThickness MEMBER _axisThickness NOTIFY LayoutChanged)
    Q_PROPERTY(bool chartLoaded READ ChartLoaded NOTIFY ChartLoadedChanged)
    Q_PROPERTY(QVariantList columns READ ColumnsValue NOTIFY LayoutChanged)
    Q_PROPERTY(QVariantList linePoints READ LinePointsValue NOTIFY LayoutChanged)
    Q_PROPERTY(QVariantList markerPoints READ MarkerPointsValue NOTIFY LayoutChanged)
    Q_PROPERTY(qreal baseAxisBottom READ BaseAxisBottomValue NOTIFY LayoutChanged)
    Q_PROPERTY(qreal currentAxisBottom READ CurrentAxisBottomValue NOTIFY LayoutChanged)
    Q_PROPERTY(bool currentAxisVisible READ CurrentAxisVisible NOTIFY LayoutChanged)
    Q_PROPERTY(qreal highestAxisBottom READ HighestAxisBottomValue NOTIFY LayoutChanged)
    Q_PROPERTY(bool highestAxisVisible READ HighestAxisVisible NOTIFY LayoutChanged)
    Q_PROPERTY(qreal endYearLeftMargin READ EndYearLeftMarginValue NOTIFY LayoutChanged)

public:
    explicit TransferChart(QQuickItem* parent = nullptr);

    QObject* ViewModel() const { return _viewModel; }
    void SetViewModel(QObject* viewModel);
    qreal DrawingHeight() const { return _drawingHeight; }
    void SetDrawingHeight(qreal height);
    bool ChartLoaded() const { return _chartLoaded; }

    // The snapshot taken when the chart was built (oldest first) and the market value.
    const QList<TransferChartRules::Transfer>& Transfers() const { return _transfers; }
    QList<TransferChartRules::Column> Columns() const { return _columns; }
    QList<double> ColumnWidths() const { return _widths; }
    QList<QPointF> LinePoints() const { return _points; }

    // Today's start as the chart's time axis ends; a test may fix it.
    void SetToday(std::optional<qint64> today) { _today = today; }

signals:
    void ViewModelChanged();
    void DrawingHeightChanged();
    void ChartLoadedChanged();
    void LayoutChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void TryBuild();
    void UpdateLayout();
    QVariantList ColumnsValue() const;
    QVariantList LinePointsValue() const;
    QVariantList MarkerPointsValue() const;
    qreal BaseAxisBottomValue() const { return TransferChartRules::BaseAxisBottom(_axisThickness); }
    qreal CurrentAxisBottomValue() const { return _currentAxisBottom.value_or(0); }
    bool CurrentAxisVisible() const { return _currentAxisBottom.has_value(); }
    qreal HighestAxisBottomValue() const { return _highestAxisBottom.value_or(0); }
    bool HighestAxisVisible() const { return _highestAxisBottom.has_value(); }
    qreal EndYearLeftMarginValue() const { return _endYearLeftMargin; }

    QPointer<QObject> _viewModel;
    QMetaObject::Connection _historyConnection;
    qreal _drawingHeight = 0;
    qreal _axisThickness = 1;
    bool _chartLoaded = false;
    std::optional<qint64> _today;
    qint64 _builtToday = 0;
    QList<TransferChartRules::Transfer> _transfers;
    double _currentValue = 0;
    QList<TransferChartRules::Column> _columns;
    QList<double> _widths;
    QList<QPointF> _points;
    std::optional<double> _currentAxisBottom;
    std::optional<double> _highestAxisBottom;
    double _endYearLeftMargin = 0;
};

} // namespace Qorvalynx::Views
