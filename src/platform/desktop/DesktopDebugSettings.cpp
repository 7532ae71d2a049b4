/*
 * Keeps the debug switches and applies them by two routes. The scene graph's mode goes through an
 * environment variable and has to be set before the first window exists. The frame-rate label can
 * come and go at any time: attaching a window or flipping the switch leads to one update step,
 * which makes the label exist exactly while the counter is on and a window is attached.
 */
#include "platform/desktop/DesktopDebugSettings.h"

#include "platform/desktop/FrameRateOverlay.h"

#include <QQuickWindow>

namespace Qorvalynx::Platform {

namespace {

constexpr auto VisualizeVariable = "QSG_VISUALIZE";

} // namespace

DesktopDebugSettings::DesktopDebugSettings() = default;

DesktopDebugSettings::~DesktopDebugSettings()
{
    delete _overlay.data();
}

QString DesktopDebugSettings::VisualizationMode(bool overdrawHeatMap, bool redrawRegions)
{
    if (overdrawHeatMap)
        return QStringLiteral("overdraw");
    if (redrawRegions)
        return QStringLiteral("changes");
    return {};
}

QString DesktopDebugSettings::ApplyAtStart(bool overdrawHeatMap, bool redrawRegions)
{
    // A mode set by hand is returned as it is and the switches are not looked at.
    if (qEnvironmentVariableIsSet(VisualizeVariable))
        return QString::fromLocal8Bit(qgetenv(VisualizeVariable));
    const QString mode = VisualizationMode(overdrawHeatMap, redrawRegions);
    if (!mode.isEmpty())
        qputenv(VisualizeVariable, mode.toLocal8Bit());
    return mode;
}

void DesktopDebugSettings::AttachWindow(QWindow* window)
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    // A window that is not a Qt Quick window becomes null here, which detaches the counter like a
    // null argument.
    if (quickWindow == _window)
        return;
    // The old label must go before the update, which creates a label only when there is none. The
    // guarded pointer becomes null by itself on deletion.
    delete _overlay.data();
    _window = quickWindow;
    UpdateOverlay();
}

void DesktopDebugSettings::SetEnableFrameRateCounter(bool value)
{
    _frameRateCounter = value;
    UpdateOverlay();
}

FrameRateOverlay* DesktopDebugSettings::Overlay() const { return _overlay.data(); }

void DesktopDebugSettings::UpdateOverlay()
{
    if (_frameRateCounter && _window && !_overlay)
        _overlay = new FrameRateOverlay(_window);
    else if ((!_frameRateCounter || !_window) && _overlay)
        delete _overlay.data();
}

} // namespace Qorvalynx::Platform
