#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>

namespace Qorvalynx::Helpers {

// A margin of an element, in view pixels.
struct Thickness
{
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    friend bool operator==(const Thickness&, const Thickness&) = default;
};

// The application's window as the platform sees it: its bounds, the part of them that system bars
// leave visible, and its preferred minimum size.
class IApplicationView : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~IApplicationView() override = default;

    virtual QRectF Bounds() const = 0;
    virtual QRectF VisibleBounds() const = 0;
    virtual void SetPreferredMinSize(const QSizeF& size) = 0;

signals:
    void VisibleBoundsChanged();
};

} // namespace Qorvalynx::Helpers
