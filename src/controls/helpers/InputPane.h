#pragma once

#include <QObject>
#include <QRectF>

namespace Qorvalynx::Controls {

// The on-screen keyboard of the current view: announces when it shows (with the part of the
// window it covers) and when it hides. Follows the application's input method; a desktop without
// a virtual keyboard never shows one.
class InputPane : public QObject
{
    Q_OBJECT
public:
    explicit InputPane(QObject* parent = nullptr);

    // The input pane of the current view (one for the application).
    static InputPane* GetForCurrentView();

    // Announce the keyboard as the platform does.
    void RaiseShowing(const QRectF& occludedRect);
    void RaiseHiding();

signals:
    void Showing(const QRectF& occludedRect);
    void Hiding();

private:
    void OnInputMethodVisibleChanged();
};

} // namespace Qorvalynx::Controls
