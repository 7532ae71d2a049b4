#pragma once

#include <QObject>
#include <QUrl>
#include <QPointer>
#include <QQuickItem>

class QQmlEngine;
class QQuickWindow;

namespace Qorvalynx::Controls {

// The window's visible focus mark: while the keyboard moves the focus (Tab, the arrow keys), a
// frame (FocusFrame.qml) lies around the item that has it; in a list, around the list's current
// row. A press of the mouse puts the mark away until the next key. Only items the keyboard can
// reach (those on the Tab chain, text fields and list rows) get the mark.
class KeyboardFocusMark : public QObject
{
    Q_OBJECT
public:
    // Installs the mark on the window; it lives as long as the window.
    static KeyboardFocusMark* Install(QQuickWindow* window, QQmlEngine* engine);
    // The markup of the frame the mark lays around the focused item.
    static QUrl FrameSource();

    // The item the mark lies around now, or null while it is hidden.
    QQuickItem* Target() const { return _shown ? _target.data() : nullptr; }
    QQuickItem* Frame() const { return _frame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardFocusMark(QQuickWindow* window, QQuickItem* frame);
    void Update();
    static QQuickItem* MarkedItem(QQuickItem* focused);

    QPointer<QQuickWindow> _window;
    // The same window, only to recognise its events (never dereferenced).
    const QObject* _watched;
    QPointer<QQuickItem> _frame;
    QPointer<QQuickItem> _target;
    bool _keyboard = false;
    bool _shown = false;
};

} // namespace Qorvalynx::Controls
