#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// How a player's side turns his heat map: the away side's picture is mirrored and its attack arrow
// points the other way.
class HeatMapSide : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The player's side as the heat-map item gives it: none 0, home 1, away 2.
    static constexpr int AwaySide = 2;

    using QObject::QObject;

    Q_INVOKABLE static bool isMirrored(int matchSide) noexcept { return matchSide == AwaySide; }
    // The turn of the attack arrow in degrees.
    Q_INVOKABLE static double attackDirectionAngle(int matchSide) noexcept { return matchSide == AwaySide ? 180.0 : 0.0; }
};

// The heat-map picture of a player over the pitch: his touch positions (points on a 0 to 100
// scale) turned into the coloured image of the heat-map builder, mirrored for a player of the
// away side, stretched over the item.
class EventPlayerHeatMapImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList locations READ Locations WRITE SetLocations NOTIFY locationsChanged)
    Q_PROPERTY(bool mirrored READ Mirrored WRITE SetMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(bool hasImage READ HasImage NOTIFY imageChanged)

public:
    explicit EventPlayerHeatMapImage(QQuickItem* parent = nullptr);

    // The picture of the points (QPointF values; anything else is skipped).
    static QImage Render(const QVariantList& locations, bool mirrored);

    QVariantList Locations() const { return _locations; }
    void SetLocations(const QVariantList& locations);
    bool Mirrored() const { return _mirrored; }
    void SetMirrored(bool mirrored);
    bool HasImage() const { return !_image.isNull(); }
    QImage Image() const { return _image; }

    void paint(QPainter* painter) override;

signals:
    void locationsChanged();
    void mirroredChanged();
    void imageChanged();

private:
    void Redraw();

    QVariantList _locations;
    bool _mirrored = false;
    QImage _image;
};

} // namespace Qorvalynx::Views
