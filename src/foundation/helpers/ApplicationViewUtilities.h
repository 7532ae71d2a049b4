#pragma once

#include "foundation/helpers/IApplicationView.h"

#include <functional>
#include <memory>

namespace Qorvalynx::Helpers {

// Keeps the window's root element inside the part of the window that system bars leave visible.
// The platform installs the current view; the view layer installs the setter of the root
// element's margin.
class ApplicationViewUtilities
{
public:
    ApplicationViewUtilities() = delete;

    using MarginSetter = std::function<void(const Thickness&)>;

    // Subscribes to the visible-bounds changes of the current view (once, however often it is
    // called) and fits the root element at once.
    static void ConnectRootElementSizeToVisibleBounds();
    static void ChangeRootElementMinimumSize(const QSizeF& size);
    static void OnVisibleBoundsChanged();

    // The margin that keeps content within the visible bounds, each side rounded up.
    static Thickness ComputeMargin(const QRectF& visibleBounds, const QRectF& windowBounds);

    static void SetApplicationView(std::shared_ptr<IApplicationView> view);
    static void SetRootElementMarginSetter(MarginSetter setter);
};

} // namespace Qorvalynx::Helpers
