import QtQuick
import QtQuick.Controls

// A glyph button on a coloured bar (the top bar's menu and search, a page header's back button):
// its glyph keeps its colour under the pointer and when pressed, where only a light veil shows.
ToolButton {
    id: control
    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 2
        color: "#ffffff"
        opacity: control.down || control.checked ? 0.28 : (control.hovered && control.enabled ? 0.16 : 0)
    }
}
