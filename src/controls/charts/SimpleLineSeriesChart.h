#pragma once

#include "controls/TemplatedControl.h"
#include "controls/charts/ChartPolyline.h"

#include <QColor>
#include <QPointer>
#include <QVariant>

namespace Qorvalynx::Controls {

// Draws one series of numbers as a polyline filling the template's "PART_Container": the points sit
// in the middle of equal steps across the width, the largest value touches the top and the
// smallest the bottom (inset by half the stroke). With a point template, a marker from it is
// centred on every point. The drawing follows the series and the container's size.
class SimpleLineSeriesChart : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant values READ Values WRITE SetValues NOTIFY ValuesChanged)
    Q_PROPERTY(QColor stroke READ Stroke WRITE SetStroke NOTIFY StrokeChanged)
    Q_PROPERTY(double strokeThickness READ StrokeThickness WRITE SetStrokeThickness NOTIFY StrokeThicknessChanged)
    Q_PROPERTY(QQmlComponent* pointTemplate READ PointTemplate WRITE SetPointTemplate NOTIFY PointTemplateChanged)
public:
    static inline const QString ContainerPartName = QStringLiteral("PART_Container");

    explicit SimpleLineSeriesChart(QQuickItem* parent = nullptr);

    QVariant Values() const { return _values; }
    void SetValues(const QVariant& values);
    QColor Stroke() const { return _stroke; }
    void SetStroke(const QColor& stroke);
    double StrokeThickness() const { return _strokeThickness; }
    void SetStrokeThickness(double thickness);
    QQmlComponent* PointTemplate() const { return _pointTemplate; }
    void SetPointTemplate(QQmlComponent* component);

    // What the container shows: the polyline (alone or inside the canvas of markers), or none.
    QQuickItem* Drawing() const { return _drawing; }
    ChartPolyline* Polyline() const { return _polyline; }
    QList<QQuickItem*> Markers() const;

    // The numbers of a series given as a list of numbers, a script array or a list of variants;
    // none for anything else.
    static std::optional<QList<double>> ToNumbers(const QVariant& values);

signals:
    void ValuesChanged();
    void StrokeChanged();
    void StrokeThicknessChanged();
    void PointTemplateChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;

private:
    void OnValuesChanged();
    void PlaceMarker(QQuickItem* marker, int index, double step, double scaledValue);

    QVariant _values;
    QColor _stroke;
    double _strokeThickness = 1.0;
    QPointer<QQmlComponent> _pointTemplate;
    QPointer<QQuickItem> _chartContainer;
    QPointer<QQuickItem> _drawing;
    QPointer<ChartPolyline> _polyline;
    QList<QMetaObject::Connection> _containerConnections;
};

} // namespace Qorvalynx::Controls
