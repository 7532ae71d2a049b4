import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A button whose corner radius and whose colours in the pointer-over, pressed and disabled looks
// are set per use. A colour left unset in a look falls back to the normal colour.
Button {
    id: control
    property real cornerRadius: 0
    property color backgroundColor: "transparent"
    property color foregroundColor: palette.buttonText
    property color borderBrush: "transparent"
    property real borderThickness: 0
    property color pointerOverForeground
    property color pointerOverBackground
    property color pointerOverBorderBrush
    property color pressedForeground
    property color pressedBackground
    property color pressedBorderBrush
    property color disabledForeground
    property color disabledBackground
    property color disabledBorderBrush

    function lookColor(normal, pointerOver, pressed, disabled) {
        if (!control.enabled)
            return disabled.valid ? disabled : normal
        if (control.down)
            return pressed.valid ? pressed : normal
        if (control.hovered)
            return pointerOver.valid ? pointerOver : normal
        return normal
    }

    readonly property color currentForeground: lookColor(foregroundColor, pointerOverForeground, pressedForeground, disabledForeground)
    readonly property color currentBackground: lookColor(backgroundColor, pointerOverBackground, pressedBackground, disabledBackground)
    readonly property color currentBorderBrush: lookColor(borderBrush, pointerOverBorderBrush, pressedBorderBrush, disabledBorderBrush)

    // A screen reader gets a button named by its text, or by what its content shows, unless the
    // use names it (a glyph, say).
    Accessible.role: Accessible.Button
    Accessible.name: text.length > 0 ? text : AccessibleText.of(contentItem, " ")
    Accessible.checkable: checkable
    Accessible.checked: checked
    // Assistive technology's press (and, checkable, toggle) action clicks the button.
    Accessible.onPressAction: AccessibleActions.Click(control)
    Accessible.onToggleAction: AccessibleActions.Click(control)

    contentItem: TextBlock {
        text: control.text
        font: control.font
        color: control.currentForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 32
        radius: control.cornerRadius
        color: control.currentBackground
        border.color: control.currentBorderBrush
        border.width: control.borderThickness
    }
}
