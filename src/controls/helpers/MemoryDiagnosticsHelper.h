#pragma once

#include <QColor>
#include <QPointer>
#include <QString>

#include <chrono>

class QQuickItem;
class QQuickWindow;
class QTimer;

namespace Qorvalynx::Controls {

// A developer overlay that shows the application's memory usage in megabytes in a corner of the
// window, coloured by how close it is to a fixed limit: green up to 75 %, orange up to 90 %, red
// above.
class MemoryDiagnosticsHelper
{
public:
    MemoryDiagnosticsHelper() = delete;

    static constexpr qint32 MAX_MEMORY = 268435456;

    // Starts refreshing every interval (forcing a garbage collection of the overlay's script
    // engine first when forceGc) and shows the overlay on the window (the current one when none).
    // Fails with InvalidOperationException("Diagnostics already running") while running.
    static void Start(std::chrono::milliseconds timespan, bool forceGc, QQuickWindow* window = nullptr);
    // Hides the overlay and stops refreshing; nothing when not running.
    static void Stop();
    static bool IsRunning();

    // The application's memory usage in bytes, as the platform's device facts report it (0 when
    // the platform has none).
    static quint64 GetCurrentMemoryUsage();
    // 0 up to 75 % of MAX_MEMORY, 1 up to 90 %, 2 above.
    static int GetSafetyBand(quint64 usage);
    static QColor GetColorForSafetyBand(int band);

    // What the overlay shows: "---" until the first refresh, then the megabytes with two decimals.
    static QString CurrentText();
    // The band of the last refresh; -1 before the first.
    static int LastSafetyBand();
    static QQuickItem* Overlay();

    // One tick: the garbage collection when asked for, then the refresh.
    static void Tick();
    static void Refresh();
};

} // namespace Qorvalynx::Controls
