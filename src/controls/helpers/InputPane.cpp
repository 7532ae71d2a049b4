/*
 * Turns the input method's visibility changes into Showing and Hiding. GetForCurrentView makes the
 * shared pane on first use and wires it; a pane built directly through the constructor is not
 * connected to the input method.
 */
#include "controls/helpers/InputPane.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>

namespace Qorvalynx::Controls {

InputPane::InputPane(QObject* parent) : QObject(parent)
{
}

InputPane* InputPane::GetForCurrentView()
{
    // One per application object: a new application gets a new pane.
    static QPointer<InputPane> pane;
    if (!pane && QCoreApplication::instance()) {
        // The application deletes the pane as its child; the QPointer then reads null, which lets
        // a later call make another.
        pane = new InputPane(QCoreApplication::instance());
        if (QInputMethod* inputMethod = QGuiApplication::inputMethod())
            connect(inputMethod, &QInputMethod::visibleChanged, pane, &InputPane::OnInputMethodVisibleChanged);
    }
    return pane;
}

void InputPane::OnInputMethodVisibleChanged()
{
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    if (inputMethod && inputMethod->isVisible())
        RaiseShowing(inputMethod->keyboardRectangle());
    else
        RaiseHiding();
}

void InputPane::RaiseShowing(const QRectF& occludedRect)
{
    emit Showing(occludedRect);
}

void InputPane::RaiseHiding()
{
    emit Hiding();
}

} // namespace Qorvalynx::Controls
