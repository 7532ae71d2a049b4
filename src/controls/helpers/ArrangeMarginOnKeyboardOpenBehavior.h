#pragma once

#include "controls/helpers/Behavior.h"
#include "controls/helpers/InputPane.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Qorvalynx::Controls {

// Lifts the element above the on-screen keyboard: while the keyboard shows, the element's bottom
// margin is the height the keyboard covers (the other sides 0); when it hides, all four sides are
// 0. The keyboard is followed while the element is in a window.
class ArrangeMarginOnKeyboardOpenBehavior : public Qorvalynx::Controls::Behavior
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behavior::Behavior;

    // An element that is not an item fails with InvalidCastException.
    void Attach(QObject* element) override;
    void Detach() override;
    QObject* AssociatedObject() const override { return _associatedObject; }

    bool IsInputPanelVisible() const { return _inputPanelVisible; }

private:
    void OnWindowChanged();
    void RegisterInputPaneEvents();
    void UnregisterInputPaneEvents();
    void InputPaneOnShowing(const QRectF& occludedRect);
    void InputPaneOnHiding();

    QPointer<QQuickItem> _associatedObject;
    QPointer<InputPane> _inputPane;
    bool _inputPanelVisible = false;
    QMetaObject::Connection _windowConnection;
    QMetaObject::Connection _showingConnection;
    QMetaObject::Connection _hidingConnection;
};

} // namespace Qorvalynx::Controls
