/*
 * Breaks the children into lines and returns the size they need or a rectangle for each. The
 * layout works on two axes, direct along the orientation and indirect across it, so one set of
 * loops serves rows and columns. Measure adds up the line sizes; Arrange repeats the same breaking
 * test and places each finished line through ArrangeWrapLine. The two loops must stay in step, or
 * the measured size no longer matches the arranged lines. The setters check, store, notify and
 * then invalidate the measure.
 */
#include "controls/panels/WrapPanel.h"
#include "controls/ControlErrors.h"
#include "controls/MarkupErrors.h"
#include "controls/panels/NumericExtensions.h"
#include "controls/panels/OrientedSize.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

// NaN passes because it stands for "not set"; zero, negative and infinite sizes are refused.
bool IsValidItemSize(double value)
{
    return NumericExtensions::IsNaN(value) || (value > 0.0 && std::isfinite(value));
}

// Chooses per axis: a NaN item size falls back to the child's desired one. With itemWidth 50,
// itemHeight NaN and a desired size of 80 x 20, the element is 50 x 20.
OrientedSize WrapItemSize(Qt::Orientation orientation, const Panel::Child& child, double itemWidth, double itemHeight)
{
    const double width = NumericExtensions::IsNaN(itemWidth) ? child.desired.width() : itemWidth;
    const double height = NumericExtensions::IsNaN(itemHeight) ? child.desired.height() : itemHeight;
    return OrientedSize(orientation, width, height);
}

// Places the children from first up to, but not including, end, so first == end places none.
// Rectangles are stretched across to lineExtent: children 20 and 30 high in one row both get
// height 30.
void ArrangeWrapLine(QList<QRectF>& rects, const QList<Panel::Child>& children, qsizetype first, qsizetype end,
                     std::optional<double> fixedStep, Qt::Orientation orientation, double offset, double lineExtent)
{
    double position = 0.0;
    for (qsizetype i = first; i < end; ++i) {
        const QSizeF desired = children[i].desired;
        // Must be the same length that the caller added up through WrapItemSize when it broke the
        // lines.
        const double step = fixedStep ? *fixedStep : (orientation == Qt::Horizontal ? desired.width() : desired.height());
        rects[i] = orientation == Qt::Horizontal ? QRectF(position, offset, step, lineExtent)
                                                 : QRectF(offset, position, lineExtent, step);
        position += step;
    }
}

} // namespace

WrapPanel::WrapPanel(QQuickItem* parent) : Panel(parent) {}

void WrapPanel::SetItemHeight(double value)
{
    if (!IsValidItemSize(value))
        throw ArgumentError(InvalidItemSizeMessage, u"value"_s);
    // NaN does not compare equal to itself, so setting NaN again needs its own test to count as no
    // change.
    if (value == _itemHeight || (std::isnan(value) && std::isnan(_itemHeight)))
        return;
    _itemHeight = value;
    emit ItemHeightChanged();
    InvalidateMeasure();
}

void WrapPanel::SetItemWidth(double value)
{
    if (!IsValidItemSize(value))
        throw ArgumentError(InvalidItemSizeMessage, u"value"_s);
    if (value == _itemWidth || (std::isnan(value) && std::isnan(_itemWidth)))
        return;
    // Stored before the signal, so that handlers read the new value through ItemWidth().
    _itemWidth = value;
    emit ItemWidthChanged();
    InvalidateMeasure();
}

void WrapPanel::SetOrientation(Qt::Orientation value)
{
    // A Qt::Orientation can carry a value besides its two enumerators, such as both flags
    // combined, which gives the layout no direction.
    if (value != Qt::Horizontal && value != Qt::Vertical)
        throw ArgumentError(InvalidOrientationMessage, u"value"_s);
    if (value == _orientation)
        return;
    _orientation = value;
    emit OrientationChanged();
    InvalidateMeasure();
}

// Write accessor of the QML property; it goes through the plain setter, so both ways in share the
// same checks.
void WrapPanel::SetItemHeightFromMarkup(double value)
{
    RunFromMarkup(this, [&] { SetItemHeight(value); });
}

void WrapPanel::SetItemWidthFromMarkup(double value)
{
    RunFromMarkup(this, [&] { SetItemWidth(value); });
}

void WrapPanel::SetOrientationFromMarkup(Qt::Orientation value)
{
    RunFromMarkup(this, [&] { SetOrientation(value); });
}

// Horizontal example with 100 available and children 60 x 20, 50 x 30 and 120 x 10: 60 + 50
// overflows, so a 60 x 20 line closes; 50 + 120 overflows, so 50 x 30 closes; 120 alone is too
// long and closes as its own line. The result is the longest line by the sum of the heights, 120 x
// 60.
QSizeF WrapPanel::Measure(QSizeF available, const QList<Child>& children, Qt::Orientation orientation,
                          double itemWidth, double itemHeight)
{
    OrientedSize line(orientation);
    OrientedSize total(orientation);
    const OrientedSize maximum(orientation, available.width(), available.height());
    auto closeLine = [&total](const OrientedSize& closed) {
        total.SetDirect(std::max(closed.Direct(), total.Direct()));
        total.SetIndirect(total.Indirect() + closed.Indirect());
    };
    for (const Child& child : children) {
        const OrientedSize element = WrapItemSize(orientation, child, itemWidth, itemHeight);
        // An exact fit, such as 60 + 40 in 100, stays on the line.
        if (NumericExtensions::IsGreaterThan(line.Direct() + element.Direct(), maximum.Direct())) {
            closeLine(line);
            line = element;
            // A child longer than a whole line is closed at once, and the next child starts on a
            // fresh line.
            if (NumericExtensions::IsGreaterThan(element.Direct(), maximum.Direct())) {
                closeLine(element);
                line = OrientedSize(orientation);
            }
        } else {
            line.SetDirect(line.Direct() + element.Direct());
            line.SetIndirect(std::max(line.Indirect(), element.Indirect()));
        }
    }
    // The loop closes a line only on overflow, so the last one is still open here.
    closeLine(line);
    return {total.Width(), total.Height()};
}

// Returns rectangles in the order of children. finalSize decides only where lines break and does
// not clip: the three children of the Measure example get (0, 0, 60, 20), (0, 20, 50, 30) and (0,
// 50, 120, 10).
QList<QRectF> WrapPanel::Arrange(QSizeF finalSize, const QList<Child>& children, Qt::Orientation orientation,
                                 double itemWidth, double itemHeight)
{
    QList<QRectF> rects(children.size());
    const OrientedSize maximum(orientation, finalSize.width(), finalSize.height());
    // Set only for the item size along the orientation; the one across it already counts in
    // line.Indirect().
    std::optional<double> fixedStep;
    if (orientation == Qt::Horizontal && !NumericExtensions::IsNaN(itemWidth))
        fixedStep = itemWidth;
    else if (orientation == Qt::Vertical && !NumericExtensions::IsNaN(itemHeight))
        fixedStep = itemHeight;

    OrientedSize line(orientation);
    double offset = 0.0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < children.size(); ++i) {
        const OrientedSize element = WrapItemSize(orientation, children[i], itemWidth, itemHeight);
        if (NumericExtensions::IsGreaterThan(line.Direct() + element.Direct(), maximum.Direct())) {
            // Child i overflowed, so the line ends before it. If i is also lineStart, the range is
            // empty and nothing is placed.
            ArrangeWrapLine(rects, children, lineStart, i, fixedStep, orientation, offset, line.Indirect());
            offset += line.Indirect();
            line = element;
            lineStart = i;
            if (NumericExtensions::IsGreaterThan(element.Direct(), maximum.Direct())) {
                ArrangeWrapLine(rects, children, i, i + 1, fixedStep, orientation, offset, element.Indirect());
                offset += element.Indirect();
                line = OrientedSize(orientation);
                lineStart = i + 1;
            }
        } else {
            line.SetDirect(line.Direct() + element.Direct());
            line.SetIndirect(std::max(line.Indirect(), element.Indirect()));
        }
    }
    // Skipped when there are no children or when the last one was oversized and has been placed
    // already.
    if (lineStart < children.size())
        ArrangeWrapLine(rects, children, lineStart, children.size(), fixedStep, orientation, offset, line.Indirect());
    return rects;
}

QSizeF WrapPanel::MeasureOverride(QSizeF available, const QList<Child>& children)
{
    return Measure(available, children, _orientation, _itemWidth, _itemHeight);
}

QList<QRectF> WrapPanel::ArrangeOverride(QSizeF finalSize, const QList<Child>& children)
{
    return Arrange(finalSize, children, _orientation, _itemWidth, _itemHeight);
}

} // namespace Qorvalynx::Controls
