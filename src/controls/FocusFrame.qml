import QtQuick

// The keyboard's focus mark: a frame the window's focus mark (KeyboardFocusMark) lays around the
// item that has the focus from the keyboard. It takes no input.
Rectangle {
    objectName: "FocusFrame"
    color: "transparent"
    radius: 3
    // Two rings, blue inside white, read on a light row and on a dark band alike.
    border.width: 2
    border.color: "#1a73e8"
    enabled: false
    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: "#ffffff"
    }
}
