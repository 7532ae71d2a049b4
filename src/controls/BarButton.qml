import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A glyph button on a coloured bar (the top bar's menu and search, a page header's back button):
// its glyph keeps its colour under the pointer and when pressed, where only a light veil shows.
ToolButton {
    id: control
    // Assistive technology's press action clicks the button.
    Accessible.onPressAction: AccessibleActions.Click(control)
    Accessible.onToggleAction: AccessibleActions.Click(control)
    // The glyph or label, as plain text.
    contentItem: TextBlock {
        text: control.text
        font: control.font
        color: control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 2
        color: "#ffffff"
        opacity: control.down || control.checked ? 0.28 : (control.hovered && control.enabled ? 0.16 : 0)
    }
}
