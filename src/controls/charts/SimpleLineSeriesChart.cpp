/*
 * Turns a series of numbers into child items of the template's container. Every setter, a newly
 * applied template and each change of the container's size lead to OnValuesChanged, which throws
 * the old drawing away and builds a new one. The drawing is the polyline itself or, with a point
 * template, a canvas that owns the polyline and the markers. PlaceMarker repeats the polyline's
 * position formula, so the two must be changed together.
 */
#include "controls/charts/SimpleLineSeriesChart.h"
#include "controls/charts/ChartPolyline.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

SimpleLineSeriesChart::SimpleLineSeriesChart(QQuickItem* parent) : TemplatedControl(parent) {}

QUrl SimpleLineSeriesChart::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/SimpleLineSeriesChartTemplate.qml"_s);
}

void SimpleLineSeriesChart::SetValues(const QVariant& values)
{
    // An array from script can arrive wrapped in a QJSValue; it is unwrapped here so that
    // ToNumbers sees a plain list.
    _values = values.metaType() == QMetaType::fromType<QJSValue>() ? values.value<QJSValue>().toVariant() : values;
    emit ValuesChanged();
    OnValuesChanged();
}

void SimpleLineSeriesChart::SetStroke(const QColor& stroke)
{
    if (_stroke == stroke)
        return;
    _stroke = stroke;
    emit StrokeChanged();
    OnValuesChanged();
}

void SimpleLineSeriesChart::SetStrokeThickness(double thickness)
{
    if (_strokeThickness == thickness)
        return;
    _strokeThickness = thickness;
    emit StrokeThicknessChanged();
    OnValuesChanged();
}

void SimpleLineSeriesChart::SetPointTemplate(QQmlComponent* component)
{
    if (_pointTemplate == component)
        return;
    _pointTemplate = component;
    emit PointTemplateChanged();
    OnValuesChanged();
}

std::optional<QList<double>> SimpleLineSeriesChart::ToNumbers(const QVariant& values)
{
    if (!values.isValid() || values.isNull())
        return std::nullopt;
    if (values.metaType() == QMetaType::fromType<QList<double>>())
        return values.value<QList<double>>();
    if (!values.canConvert<QVariantList>())
        return std::nullopt;
    QList<double> numbers;
    for (const QVariant& value : values.value<QVariantList>()) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // An entry that is no number counts as 0 instead of being dropped, so the later points
        // keep their places.
        numbers << (ok ? number : 0.0);
    }
    return numbers;
}

QList<QQuickItem*> SimpleLineSeriesChart::Markers() const
{
    QList<QQuickItem*> markers;
    // Without a point template the drawing is the polyline itself, so there are no markers to
    // collect.
    if (_drawing && _drawing != _polyline) {
        for (QQuickItem* child : _drawing->childItems()) {
            if (child != _polyline)
                markers << child;
        }
    }
    return markers;
}

void SimpleLineSeriesChart::OnApplyTemplate()
{
    // A template can be applied again; without this the former container would go on triggering
    // redraws.
    for (const auto& connection : _containerConnections)
        disconnect(connection);
    _containerConnections.clear();
    _chartContainer = GetTemplateChild(ContainerPartName);
    if (_chartContainer) {
        _containerConnections << connect(_chartContainer, &QQuickItem::widthChanged, this, &SimpleLineSeriesChart::OnValuesChanged)
                              << connect(_chartContainer, &QQuickItem::heightChanged, this, &SimpleLineSeriesChart::OnValuesChanged);
    }
    OnValuesChanged();
}

void SimpleLineSeriesChart::OnValuesChanged()
{
    if (!_chartContainer)
        return;
    const double width = _chartContainer->width();
    const double height = _chartContainer->height();
    // Written as a negation so that a NaN size is turned away too. The existing drawing stays
    // until there is a usable size.
    if (!(width > 0.0 && height > 0.0))
        return;

    // Done before the series is checked, so an empty or unreadable series clears the chart. The
    // weak pointers to the drawing and its polyline become null by themselves.
    delete _drawing.data();
    const std::optional<QList<double>> numbers = ToNumbers(_values);
    if (!numbers || numbers->isEmpty())
        return;

    QList<double> scaled = *numbers;
    const auto [minimum, maximum] = std::minmax_element(scaled.begin(), scaled.end());
    // Both extremes are read out before the loop below overwrites the values that the iterators
    // point at.
    const double low = *minimum;
    const double range = *maximum - low;
    // With height 102, thickness 2 and values 10, 20, 30 the scale is 100 / 20 = 5, giving 0, 50,
    // 100 and, below, y = 101, 51, 1. A range under 0.001 gives scale 0, which avoids dividing by
    // almost nothing and lays a flat series along the bottom.
    const double scale = std::fabs(range) >= 0.001 ? (height - _strokeThickness) / range : 0.0;
    for (double& value : scaled)
        value = (value - low) * scale;

    const auto count = scaled.size();
    // With width 300 and three values the step is 100, and the points sit at x = 50, 150 and 250.
    const double step = width / static_cast<double>(count);
    const double halfStep = step * 0.5;
    QPolygonF points;
    for (qsizetype i = 0; i < count; ++i)
        points << QPointF(static_cast<double>(i + 1) * step - halfStep, height - _strokeThickness * 0.5 - scaled[i]);

    auto* polyline = new ChartPolyline;
    polyline->SetStroke(_stroke);
    polyline->SetStrokeThickness(_strokeThickness);
    polyline->SetPoints(points);
    polyline->setSize(QSizeF(width, height));
    _polyline = polyline;

    QQuickItem* drawing = polyline;
    if (_pointTemplate) {
        auto* canvas = new QQuickItem;
        canvas->setSize(QSizeF(width, height));
        polyline->setParentItem(canvas);
        // The visual parent alone does not own an item; this makes deleting the canvas delete the
        // polyline too.
        polyline->setParent(canvas);
        for (qsizetype k = 1; k <= count; ++k) {
            QObject* created = _pointTemplate->create(qmlContext(this));
            auto* marker = qobject_cast<QQuickItem*>(created);
            // A point whose marker can't be made, or is not an item, goes without one; the other
            // markers keep their own index.
            if (!marker) {
                delete created;
                continue;
            }
            QQmlEngine::setObjectOwnership(marker, QQmlEngine::CppOwnership);
            marker->setParent(canvas);
            marker->setParentItem(canvas);
            const double value = scaled[k - 1];
            const int index = static_cast<int>(k);
            // The step and value are fixed at this drawing. A marker that changes size is centred
            // again, while a container that changes size brings a whole new drawing.
            auto place = [this, marker, index, step, value] { PlaceMarker(marker, index, step, value); };
            connect(marker, &QQuickItem::widthChanged, marker, place);
            connect(marker, &QQuickItem::heightChanged, marker, place);
            place();
        }
        drawing = canvas;
    }
    drawing->setParent(_chartContainer);
    drawing->setParentItem(_chartContainer);
    _drawing = drawing;
}

void SimpleLineSeriesChart::PlaceMarker(QQuickItem* marker, int index, double step, double scaledValue)
{
    if (!_chartContainer)
        return;
    const double halfStep = step * 0.5;
    // The index starts at 1: with step 100 and a marker 10 wide, the first marker gets x = 100 -
    // 50 - 5 = 45, so its centre is at 50.
    marker->setX(index * step - halfStep - marker->width() * 0.5);
    marker->setY(_chartContainer->height() - _strokeThickness * 0.5 - scaledValue - marker->height() * 0.5);
}

} // namespace Qorvalynx::Controls
