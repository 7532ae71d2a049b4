#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;
class QQmlEngine;

namespace Qorvalynx::Controls {

// A short white text near the bottom of the window, on a dark box unless the caller gives it another
// background, over the page and without taking input; one at a time, a new toast replaces the shown
// one; it closes itself after a while.
class Toast : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("use Toast.MakeText")
public:
    static constexpr int DefaultAutoCloseDuration = 3000;
    static constexpr qreal BottomOffset = 56;
    static constexpr qreal HorizontalMargin = 48;

    // A toast of the text that closes after the duration (which also becomes the interval of the
    // shared timer).
    static Toast* MakeText(const QString& text, int durationMs = DefaultAutoCloseDuration);
    // Shows the toast in the default window (see CustomContentDialog::DefaultWindow), replacing the
    // toast shown now. The toast object is deleted when its popup closes.
    void Show();
    // Hides the shown toast at once.
    static void CloseCurrent();

    QString Text() const { return _text; }
    // The box's colour: black at 0.7 opacity until set (before Show).
    QColor Background() const { return _background; }
    void SetBackground(const QColor& background) { _background = background; }

    // The popup item of the toast shown now (for the views and the tests), or none.
    static QQuickItem* CurrentPopup();
    static bool IsCurrentOpen();
    static QTimer& Timer();
    // The auto-close step the timer runs.
    static void OnTimerTick();
    // The engine the toast's look is created in when the window offers none.
    static void SetEngine(QQmlEngine* engine);

private:
    explicit Toast(QString text);
    static void ShowNew(QQuickItem* popup);

    QString _text;
    QColor _background;
};

} // namespace Qorvalynx::Controls
