#pragma once

#include <QString>

class QWindow;

namespace Qorvalynx::Platform {

// Installs the desktop implementations of the platform facilities the foundation reaches
// through its seams: the local settings container (its SQLite file) and the device facts; and registers the status bar, the share facility, the application
// folders, the credential store, the web authentication broker, the push channel, the toasts
// (also as DesktopToastNotifier, to route their activation), the tile and the analytics client
// in the service locator. Called once by the application at start-up, after the application
// object exists.
class DesktopPlatform
{
public:
    DesktopPlatform() = delete;

    // An empty path uses the default settings file of the application data folder.
    static void Install(const QString& settingsFilePath = {});
    // What the first frame does not need, started once the window shows: the network information
    // (its backend plugins; until then the device counts as connected) and the toasts' listeners on
    // the session bus. Call after Install.
    static void StartDeferred();
    // Installs the application view of the main window, once it exists.
    static void InstallWindow(QWindow* window);

    // The developer overlays of the renderer (redraw regions, overdraw heat map) from the stored
    // developer settings, when those are enabled. Call after Install and before the first window.
    static void ApplyDebugOverlaysAtStart();
    // Draws the frame-rate counter, when switched on, over the main window.
    static void AttachDebugOverlays(QWindow* window);
};

} // namespace Qorvalynx::Platform
