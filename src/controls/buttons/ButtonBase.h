#pragma once

#include "controls/TemplatedControl.h"

namespace Qorvalynx::Controls {

// A templated control that is clicked: a left press released inside it, or Space or Return while it
// has the focus. A disabled control is not clicked. "pressed" and "hovered" are there for the look.
class ButtonBase : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY PressedChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY HoveredChanged)
public:
    explicit ButtonBase(QQuickItem* parent = nullptr);

    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }

    // Clicks the control as a press would.
    Q_INVOKABLE void Click();

signals:
    void PressedChanged();
    void HoveredChanged();
    void clicked();

protected:
    // Runs on every click, before clicked is raised.
    virtual void OnClick() {}

    // A screen reader gets a button unless the markup gave the control a role of its own; its
    // press action clicks the control.
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void OnAccessiblePress();

private:
    void SetPressed(bool pressed);
    void SetHovered(bool hovered);

    bool _pressed = false;
    bool _hovered = false;
};

} // namespace Qorvalynx::Controls
