#include "controls/helpers/InputPane.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace Qorvalynx::Controls {

InputPane::InputPane(QObject* parent) : QObject(parent)
{
}

InputPane* InputPane::GetForCurrentView()
{
    static InputPane* pane = [] {
        auto* created = new InputPane(QCoreApplication::instance());
        if (QInputMethod* inputMethod = QGuiApplication::inputMethod())
            connect(inputMethod, &QInputMethod::visibleChanged, created, &InputPane::OnInputMethodVisibleChanged);
        return created;
    }();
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
