#pragma once

#include "controls/panels/Panel.h"

namespace Qorvalynx::Controls {

// Gives every child a cell of the same size. Rows or Columns of 0 are derived from the number of
// visible children (a square when both are 0); FirstColumn leaves that many cells of the first row
// empty. A collapsed child takes the current cell without moving on.
class UniformGrid : public Qorvalynx::Controls::Panel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rows READ Rows WRITE SetRowsFromMarkup NOTIFY RowsChanged)
    Q_PROPERTY(int columns READ Columns WRITE SetColumnsFromMarkup NOTIFY ColumnsChanged)
    Q_PROPERTY(int firstColumn READ FirstColumn WRITE SetFirstColumnFromMarkup NOTIFY FirstColumnChanged)
public:
    static inline const QString InvalidRowsColumnsMessage =
        QStringLiteral("Properties.Resources.UniformGrid_RowsColumnsChanged_InvalidValue");
    static inline const QString InvalidFirstColumnMessage =
        QStringLiteral("Properties.Resources.UniformGrid_OnFirstColumnChanged_InvalidValue");

    explicit UniformGrid(QQuickItem* parent = nullptr);

    int Rows() const { return _rowsProperty; }
    int Columns() const { return _columnsProperty; }
    int FirstColumn() const { return _firstColumn; }
    // A negative value fails with an argument error and leaves the property as it was.
    void SetRows(int value);
    void SetColumns(int value);
    void SetFirstColumn(int value);

    // The counts of the last measure.
    int ComputedRows() const { return _rows; }
    int ComputedColumns() const { return _columns; }

signals:
    void RowsChanged();
    void ColumnsChanged();
    void FirstColumnChanged();

protected:
    QSizeF MeasureOverride(QSizeF available, const QList<Child>& children) override;
    QList<QRectF> ArrangeOverride(QSizeF finalSize, const QList<Child>& children) override;

private:
    void UpdateComputedValues(const QList<Child>& children);
    void SetRowsFromMarkup(int value);
    void SetColumnsFromMarkup(int value);
    void SetFirstColumnFromMarkup(int value);

    int _rowsProperty = 0;
    int _columnsProperty = 0;
    int _firstColumn = 0;
    int _rows = 1;
    int _columns = 1;
};

} // namespace Qorvalynx::Controls
