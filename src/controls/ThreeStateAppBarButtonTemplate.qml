import QtQuick

// The default look of a three-state command-bar button: the content (a glyph, or a picture's
// address) above the label.
Rectangle {
    id: root
    property QtObject control
    readonly property var content: control ? control.content : null
    readonly property bool contentIsPicture: typeof content === "object" && content !== null && content.toString().indexOf(":") > 0
    implicitWidth: Math.max(68, label.implicitWidth + 8)
    implicitHeight: 60
    color: control && control.pressed ? "#33000000" : control && control.hovered ? "#1A000000" : "transparent"
    opacity: control && !control.enabled ? 0.4 : 1.0
    // Command bars sit on the page's coloured header.
    readonly property color foreground: "white"

    TextBlock {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        visible: !root.contentIsPicture
        text: root.content !== null && root.content !== undefined ? String(root.content) : ""
        font.pixelSize: 20
        color: root.foreground
    }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 20
        height: 20
        visible: root.contentIsPicture
        source: root.contentIsPicture ? root.content : ""
    }
    TextBlock {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        text: root.control ? root.control.label : ""
        font.pixelSize: 12
        color: root.foreground
    }
}
