/*
 * Samples the application's memory usage on a timer and shows it in a small QML overlay. The state
 * is one process-wide instance, so a single timer and overlay are tracked at a time. Start resets
 * that state, starts the timer and then builds the overlay; each timeout runs Tick, which calls
 * Refresh to store the text and band and pass them to the overlay. Stop drops the timer and
 * overlay, but the last text and band stay readable until the next Start.
 */
#include "controls/helpers/MemoryDiagnosticsHelper.h"

#include "controls/helpers/DependencyObjectExtensions.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/helpers/IDeviceFacts.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace Qorvalynx::Controls {

namespace {

// The pointers are weak because the overlay belongs to the window's content and the timer to the
// application; when either is destroyed with its parent, the pointer reads as null.
struct MemoryDiagnosticsState
{
    QPointer<QQuickItem> Popup;
    QPointer<QTimer> Timer;
    bool ForceGc = false;
    // None before the first refresh, so that the first refresh colours the number.
    int LastSafetyBand = -1;
    QString Text = QStringLiteral("---");
};

// Created on first use and not locked, so callers belong on the GUI thread, where the timer and
// the overlay live.
MemoryDiagnosticsState& Diagnostics()
{
    static MemoryDiagnosticsState state;
    return state;
}

// A half-transparent dark-grey strip with the number and " MB", turned by 90 degrees and moved
// 32 pixels in from the corner.
const char* const OverlayMarkup = R"(
import QtQuick
Item {
    property string usageText: "---"
    property color usageColor: "black"
    z: 1000000
    Row {
        x: 32; y: 32
        rotation: 90
        transformOrigin: Item.TopLeft
        Rectangle {
            width: row.implicitWidth; height: row.implicitHeight
            color: Qt.rgba(0xa9 / 255, 0xa9 / 255, 0xa9 / 255, 0.5)
            Row {
                id: row
                Text { objectName: "usage"; textFormat: Text.PlainText; text: usageText; font.pixelSize: 18; color: usageColor }
                Text { textFormat: Text.PlainText; text: " MB"; font.pixelSize: 18; color: "black" }
            }
        }
    }
}
)";

// Prefers the window's engine, then that of the first direct child of the content item that has
// one. For a window without either, one engine is created, parented to the application and reused
// for later overlays.
QQmlEngine* OverlayEngineFor(QQuickWindow* window)
{
    if (QQmlEngine* engine = qmlEngine(window))
        return engine;
    const auto children = window->contentItem()->childItems();
    for (QQuickItem* child : children) {
        if (QQmlEngine* engine = qmlEngine(child))
            return engine;
    }
    static QPointer<QQmlEngine> own;
    if (!own)
        own = new QQmlEngine(QCoreApplication::instance());
    return own;
}

// When no overlay can be made, Popup stays null and the timer runs on, so CurrentText and
// LastSafetyBand are still updated.
void ShowPopup(QQuickWindow* window)
{
    auto& state = Diagnostics();
    if (!window)
        return;
    QQmlEngine* engine = OverlayEngineFor(window);
    QQmlComponent component(engine);
    component.setData(OverlayMarkup, QUrl(QStringLiteral("qrc:/MemoryUsageOverlay.qml")));
    auto* popup = qobject_cast<QQuickItem*>(component.create());
    if (!popup) {
        qWarning() << "The memory overlay could not be created:" << component.errorString();
        return;
    }
    // C++ ownership keeps the script collector, which Tick may run on this engine, from deleting
    // the overlay. The parent item makes it visible in the window, and the QObject parent ends its
    // life with the window's content.
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::CppOwnership);
    popup->setParentItem(window->contentItem());
    popup->setParent(window->contentItem());
    state.Popup = popup;
}

} // namespace

void MemoryDiagnosticsHelper::Start(std::chrono::milliseconds timespan, bool forceGc, QQuickWindow* window)
{
    auto& state = Diagnostics();
    // Thrown before any state is touched, so a running session carries on unchanged.
    if (state.Timer)
        throw Infrastructure::InvalidOperationException(QStringLiteral("Diagnostics already running"));
    state.ForceGc = forceGc;
    state.Text = QStringLiteral("---");
    state.LastSafetyBand = -1;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(timespan);
    // The first tick comes one full interval after the start; until then the overlay shows "---".
    QObject::connect(timer, &QTimer::timeout, timer, &MemoryDiagnosticsHelper::Tick);
    timer->start();
    state.Timer = timer;
    ShowPopup(window ? window : DependencyObjectExtensions::CurrentWindow());
}

void MemoryDiagnosticsHelper::Stop()
{
    auto& state = Diagnostics();
    if (state.Popup) {
        // Deletion waits for the event loop, so the overlay is hidden now to vanish at once.
        state.Popup->setVisible(false);
        state.Popup->deleteLater();
    }
    state.Popup = nullptr;
    if (state.Timer) {
        state.Timer->stop();
        state.Timer->deleteLater();
    }
    // Cleared by hand because the timer still exists until its deferred deletion; otherwise a
    // Start right after Stop would throw.
    state.Timer = nullptr;
}

bool MemoryDiagnosticsHelper::IsRunning()
{
    return !Diagnostics().Timer.isNull();
}

quint64 MemoryDiagnosticsHelper::GetCurrentMemoryUsage()
{
    auto facts = Helpers::DeviceInfo::DeviceFacts();
    return facts ? facts->AppMemoryUsage() : 0;
}

int MemoryDiagnosticsHelper::GetSafetyBand(quint64 usage)
{
    // The cast avoids integer division, which would give 0 for anything below the limit. The limit
    // is 256 MB: 192 MB is exactly 0.75 and gives 0, 230 MB is about 0.898 and gives 1, 231 MB is
    // about 0.902 and gives 2.
    const double fraction = static_cast<double>(usage) / MAX_MEMORY;
    if (fraction <= 0.75)
        return 0;
    if (fraction <= 0.9)
        return 1;
    return 2;
}

QColor MemoryDiagnosticsHelper::GetColorForSafetyBand(int band)
{
    switch (band) {
    case 0: return QColor(QStringLiteral("green"));
    case 1: return QColor(QStringLiteral("orange"));
    default: return QColor(QStringLiteral("red"));
    }
}

QString MemoryDiagnosticsHelper::CurrentText()
{
    return Diagnostics().Text;
}

int MemoryDiagnosticsHelper::LastSafetyBand()
{
    return Diagnostics().LastSafetyBand;
}

QQuickItem* MemoryDiagnosticsHelper::Overlay()
{
    return Diagnostics().Popup;
}

void MemoryDiagnosticsHelper::Tick()
{
    auto& state = Diagnostics();
    // Collecting comes before measuring, so that memory it gives back can show in this tick's
    // number. The engine may be the window's own, in which case the application's script objects
    // are collected too. Without an overlay nothing is collected.
    if (state.ForceGc && state.Popup) {
        if (QQmlEngine* engine = qmlEngine(state.Popup))
            engine->collectGarbage();
    }
    Refresh();
}

// For example, 157286400 bytes become "150.00" and, at about 0.59 of the limit, band 0. The text
// is written on each refresh, the colour only when the band changes.
void MemoryDiagnosticsHelper::Refresh()
{
    auto& state = Diagnostics();
    const quint64 usage = GetCurrentMemoryUsage();
    state.Text = QString::number(static_cast<double>(usage) / 1024.0 / 1024.0, 'f', 2);
    if (state.Popup)
        state.Popup->setProperty("usageText", state.Text);
    const int band = GetSafetyBand(usage);
    if (band != state.LastSafetyBand) {
        if (state.Popup)
            state.Popup->setProperty("usageColor", GetColorForSafetyBand(band));
        state.LastSafetyBand = band;
    }
}

} // namespace Qorvalynx::Controls
