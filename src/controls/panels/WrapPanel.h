#pragma once

#include "controls/panels/Panel.h"

#include <limits>

namespace Qorvalynx::Controls {

// Lays its children out one after another along its orientation and starts a new line (or column)
// when the next child would not fit. ItemWidth and ItemHeight, when set, give every child that
// size; NaN (the default) lets each child take its desired size.
class WrapPanel : public Qorvalynx::Controls::Panel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double itemHeight READ ItemHeight WRITE SetItemHeightFromMarkup NOTIFY ItemHeightChanged)
    Q_PROPERTY(double itemWidth READ ItemWidth WRITE SetItemWidthFromMarkup NOTIFY ItemWidthChanged)
    Q_PROPERTY(Qt::Orientation orientation READ Orientation WRITE SetOrientationFromMarkup NOTIFY OrientationChanged)
public:
    static inline const QString InvalidItemSizeMessage =
        QStringLiteral("Properties.Resources.WrapPanel_OnItemHeightOrWidthPropertyChanged_InvalidValue");
    static inline const QString InvalidOrientationMessage =
        QStringLiteral("Properties.Resources.WrapPanel_OnOrientationPropertyChanged_InvalidValue");

    explicit WrapPanel(QQuickItem* parent = nullptr);

    double ItemHeight() const { return _itemHeight; }
    double ItemWidth() const { return _itemWidth; }
    Qt::Orientation Orientation() const { return _orientation; }
    // An invalid value fails with an argument error and leaves the property as it was.
    void SetItemHeight(double value);
    void SetItemWidth(double value);
    void SetOrientation(Qt::Orientation value);

    // The layout itself, for a given set of children.
    static QSizeF Measure(QSizeF available, const QList<Child>& children, Qt::Orientation orientation,
                          double itemWidth, double itemHeight);
    static QList<QRectF> Arrange(QSizeF finalSize, const QList<Child>& children, Qt::Orientation orientation,
                                 double itemWidth, double itemHeight);

signals:
    void ItemHeightChanged();
    void ItemWidthChanged();
    void OrientationChanged();

protected:
    QSizeF MeasureOverride(QSizeF available, const QList<Child>& children) override;
    QList<QRectF> ArrangeOverride(QSizeF finalSize, const QList<Child>& children) override;

private:
    void SetItemHeightFromMarkup(double value);
    void SetItemWidthFromMarkup(double value);
    void SetOrientationFromMarkup(Qt::Orientation value);

    double _itemHeight = std::numeric_limits<double>::quiet_NaN();
    double _itemWidth = std::numeric_limits<double>::quiet_NaN();
    Qt::Orientation _orientation = Qt::Horizontal;
};

} // namespace Qorvalynx::Controls
