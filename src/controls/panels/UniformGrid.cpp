/*
 * Divides the panel into equal cells and fills them row by row. Measuring first resolves the
 * requested row and column counts into the computed ones, then asks for enough room to give each
 * cell the largest child's width and height. Arranging divides the final size by those same
 * computed counts, so it relies on a preceding measure. The setters validate, notify and request a
 * new layout.
 */
#include "controls/panels/UniformGrid.h"
#include "controls/ControlErrors.h"
#include "controls/MarkupErrors.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

UniformGrid::UniformGrid(QQuickItem* parent) : Panel(parent) {}

void UniformGrid::SetRows(int value)
{
    // Checked before anything is stored or signalled, so a rejected value leaves no trace.
    if (value < 0)
        throw ArgumentError(InvalidRowsColumnsMessage, u"value"_s);
    if (value == _rowsProperty)
        return;
    _rowsProperty = value;
    emit RowsChanged();
    InvalidateMeasure();
}

void UniformGrid::SetColumns(int value)
{
    if (value < 0)
        throw ArgumentError(InvalidRowsColumnsMessage, u"value"_s);
    if (value == _columnsProperty)
        return;
    _columnsProperty = value;
    emit ColumnsChanged();
    InvalidateMeasure();
}

void UniformGrid::SetFirstColumn(int value)
{
    if (value < 0)
        throw ArgumentError(InvalidFirstColumnMessage, u"value"_s);
    if (value == _firstColumn)
        return;
    _firstColumn = value;
    emit FirstColumnChanged();
    InvalidateMeasure();
}

// QML writes arrive here and go through the same checks as C++ calls.
void UniformGrid::SetRowsFromMarkup(int value)
{
    RunFromMarkup(this, [&] { SetRows(value); });
}

void UniformGrid::SetColumnsFromMarkup(int value)
{
    RunFromMarkup(this, [&] { SetColumns(value); });
}

void UniformGrid::SetFirstColumnFromMarkup(int value)
{
    RunFromMarkup(this, [&] { SetFirstColumn(value); });
}

void UniformGrid::UpdateComputedValues(const QList<Child>& children)
{
    _columns = _columnsProperty;
    _rows = _rowsProperty;
    // An offset must leave at least one column in the first row. An automatic column count is
    // still 0 here, so it resets the offset as well. The setter notifies bindings and requests
    // another polish; that pass finds 0 already set and stops there.
    if (_firstColumn >= _columns)
        SetFirstColumn(0);
    if (_rows == 0 || _columns == 0) {
        const auto visible = std::count_if(children.begin(), children.end(), [](const Child& child) { return !child.collapsed; });
        // Counting at least one keeps the computed counts above zero for an empty panel, as
        // arranging divides by them.
        const int count = std::max(1, static_cast<int>(visible));
        if (_rows == 0 && _columns > 0) {
            // Rounds up, with the skipped cells included: 5 children, offset 2 and 3 columns give
            // (5 + 2 + 3 - 1) / 3 = 3 rows.
            _rows = (count + _firstColumn + _columns - 1) / _columns;
        } else if (_rows == 0) {
            // The smallest square that fits: for 5 children the root truncates to 2, 2 * 2 is too
            // few, so it becomes 3 by 3.
            _rows = static_cast<int>(std::sqrt(static_cast<double>(count)));
            if (_rows * _rows < count)
                ++_rows;
            _columns = _rows;
        } else {
            _columns = (count + _rows - 1) / _rows;
        }
    }
}

QSizeF UniformGrid::MeasureOverride(QSizeF available, const QList<Child>& children)
{
    UpdateComputedValues(children);
    double largestWidth = 0.0;
    double largestHeight = 0.0;
    // Width and height are maximised separately: children of 40x20 and 60x10 give a 60x20 cell,
    // which for two columns and one row makes 120x20.
    for (const Child& child : children) {
        largestWidth = std::max(largestWidth, child.desired.width());
        largestHeight = std::max(largestHeight, child.desired.height());
    }
    Q_UNUSED(available);
    return {largestWidth * _columns, largestHeight * _rows};
}

QList<QRectF> UniformGrid::ArrangeOverride(QSizeF finalSize, const QList<Child>& children)
{
    QList<QRectF> rects;
    rects.reserve(children.size());
    QRectF cell(0.0, 0.0, finalSize.width() / _columns, finalSize.height() / _rows);
    // The one unit of slack absorbs rounding, since adding up thirds of a width may end just short
    // of it. At width 300 with 3 columns, x = 300 passes 299 and wraps.
    const double rowEnd = finalSize.width() - 1.0;
    cell.moveLeft(cell.width() * _firstColumn);
    for (const Child& child : children) {
        rects << cell;
        // The next child gets this same cell, so collapsed children leave no gap.
        if (child.collapsed)
            continue;
        cell.moveLeft(cell.x() + cell.width());
        if (cell.x() >= rowEnd) {
            // Nothing limits the rows: a fifth visible child in a fixed 2 by 2 grid lands in a
            // third row below the panel's height.
            cell.moveTop(cell.y() + cell.height());
            cell.moveLeft(0.0);
        }
    }
    return rects;
}

} // namespace Qorvalynx::Controls
