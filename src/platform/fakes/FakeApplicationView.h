#pragma once

#include "foundation/helpers/IApplicationView.h"

namespace Qorvalynx::Platform {

// A window whose bounds the test sets; every change of the visible bounds is announced.
class FakeApplicationView final : public Helpers::IApplicationView
{
    Q_OBJECT
public:
    using IApplicationView::IApplicationView;

    QRectF Bounds() const override { return _bounds; }
    QRectF VisibleBounds() const override { return _visibleBounds; }
    void SetPreferredMinSize(const QSizeF& size) override { PreferredMinSize = size; }

    void SetBounds(const QRectF& bounds, const QRectF& visibleBounds)
    {
        _bounds = bounds;
        _visibleBounds = visibleBounds;
        emit VisibleBoundsChanged();
    }

    QSizeF PreferredMinSize;

private:
    QRectF _bounds;
    QRectF _visibleBounds;
};

} // namespace Qorvalynx::Platform
