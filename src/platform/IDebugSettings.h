#pragma once

namespace Qorvalynx::Platform {

// The rendering overlays a developer can switch on: a frame-rate counter over the main window, the
// regions redrawn in each frame, and a heat map of overdraw (how often each pixel is painted per
// frame). Called on the UI thread.
//
// The frame-rate counter follows its switch at once. The redraw regions and the overdraw heat map
// are settings of the renderer that take effect when the window is created: switching them is
// remembered and shows from the next start.
class IDebugSettings
{
public:
    virtual ~IDebugSettings() = default;

    virtual bool EnableFrameRateCounter() const = 0;
    virtual void SetEnableFrameRateCounter(bool value) = 0;
    virtual bool IsOverdrawHeatMapEnabled() const = 0;
    virtual void SetIsOverdrawHeatMapEnabled(bool value) = 0;
    virtual bool EnableRedrawRegions() const = 0;
    virtual void SetEnableRedrawRegions(bool value) = 0;
};

} // namespace Qorvalynx::Platform
