#pragma once

#include "foundation/mvvm/Brush.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views::Other::TeamDetails {

// One match of a team's recent form as the chart reads it.
struct PerformancePoint
{
    double Points = 0;
    QString WinFlag;

    bool IsDraw() const { return WinFlag == QLatin1String("D"); }
};

// One bar of the performance panel: its height in pixels, whether it grows up from the middle
// (row 0, anchored at its bottom) or down from it (row 2, anchored at its top), and its brush.
struct PerformanceBar
{
    double Height = 0;
    bool GrowsUp = false;
    int Row = 2;
    ViewModels::Brush Fill;
};

// The running total of the points, drawn as the form line, with its range (which always holds 0)
// and whether any total lies above or below zero.
struct FormLine
{
    QList<double> Values;
    double Min = 0;
    double Max = 0;
    bool AnyAbove = false;
    bool AnyBelow = false;
};

// Where the zero axis of the form panel sits: at the bottom or the top of the grid, lifted from
// the bottom by the margin.
struct ZeroAxisPlacement
{
    bool AlignBottom = true;
    double BottomMargin = 0;

    friend bool operator==(const ZeroAxisPlacement&, const ZeroAxisPlacement&) = default;
};

// The drawing rules of the team form and performance chart. The larger of the two extremes fills
// half the bar grid; draws are grey whichever way they point, wins green, losses red.
class TeamPerformanceChart : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Pixels per point for a bar grid of the given height. Zero when both extremes are zero (no
    // bar has a height then; the quotient would not be a number).
    static double ScaleFactor(double gridHeight, double minValue, double maxValue);
    static PerformanceBar Bar(const PerformancePoint& point, double factor);
    static QList<PerformanceBar> Bars(const QList<PerformancePoint>& points, double gridHeight, double minValue,
                                      double maxValue);
    static FormLine BuildFormLine(const QList<PerformancePoint>& points);
    static ZeroAxisPlacement PlaceZeroAxis(const FormLine& line, double gridHeight);

    // The view model's performance list (maps with "Points" and "WinFlag") as chart points;
    // entries that are not maps count as zero points.
    static QList<PerformancePoint> PointsFrom(const QVariantList& performances);

    // For markup: the bars as maps (height, growsUp, row, color), the form line's values and the
    // zero axis (alignBottom, bottomMargin).
    Q_INVOKABLE QVariantList barsFor(const QVariantList& performances, double gridHeight, double minValue,
                                     double maxValue) const;
    Q_INVOKABLE QVariantList formValuesFor(const QVariantList& performances) const;
    Q_INVOKABLE QVariantMap zeroAxisFor(const QVariantList& performances, double gridHeight) const;
};

} // namespace Qorvalynx::Views::Other::TeamDetails
