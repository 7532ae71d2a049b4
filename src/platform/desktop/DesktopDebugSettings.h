#pragma once

#include "platform/IDebugSettings.h"

#include <QPointer>
#include <QString>

class QQuickWindow;
class QWindow;

namespace Qorvalynx::Platform {

class FrameRateOverlay;

// The debug overlays on the desktop. The frame-rate counter is a small label in the top right
// corner of the main window that shows how many frames the window presented in the last second.
// The redraw regions and the overdraw heat map are the scene graph's visualisations ("changes",
// "overdraw"), which the renderer reads from QSG_VISUALIZE when the window is created: the
// application applies the stored switches before it creates its window (ApplyAtStart), and a
// later switch shows from the next start. When both are on, the overdraw heat map is shown (the
// renderer shows one visualisation at a time). A QSG_VISUALIZE set in the environment by hand wins
// over the switches.
class DesktopDebugSettings final : public IDebugSettings
{
public:
    DesktopDebugSettings();
    ~DesktopDebugSettings() override;

    // The scene graph's visualisation for the two switches: "overdraw", "changes" or none.
    static QString VisualizationMode(bool overdrawHeatMap, bool redrawRegions);
    // Sets QSG_VISUALIZE from the switches unless the environment already names a mode. Call before
    // the first window exists. Returns the mode the renderer will use.
    static QString ApplyAtStart(bool overdrawHeatMap, bool redrawRegions);

    // The window the frame-rate counter is drawn over (a Qt Quick window; any other is ignored).
    void AttachWindow(QWindow* window);

    bool EnableFrameRateCounter() const override { return _frameRateCounter; }
    void SetEnableFrameRateCounter(bool value) override;
    bool IsOverdrawHeatMapEnabled() const override { return _overdrawHeatMap; }
    void SetIsOverdrawHeatMapEnabled(bool value) override { _overdrawHeatMap = value; }
    bool EnableRedrawRegions() const override { return _redrawRegions; }
    void SetEnableRedrawRegions(bool value) override { _redrawRegions = value; }

    // The label of the running counter (none while it is off or no window is attached).
    FrameRateOverlay* Overlay() const;

private:
    void UpdateOverlay();

    bool _frameRateCounter = false;
    bool _overdrawHeatMap = false;
    bool _redrawRegions = false;
    QPointer<QQuickWindow> _window;
    QPointer<FrameRateOverlay> _overlay;
};

} // namespace Qorvalynx::Platform
