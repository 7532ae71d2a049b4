import QtQuick

// The win/draw/loss badge of an event row: a coloured circle with a letter.
Item {
    id: control
    readonly property string ellipsePartName: "PART_Ellipse"
    readonly property string textBlockPartName: "PART_TextBlock"
    property color fill
    property string text
    property color foreground: "white"
    property alias font: letter.font
    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        objectName: control.ellipsePartName
        anchors.centerIn: parent
        width: Math.min(control.width, control.height)
        height: width
        radius: width / 2
        color: control.fill.valid ? control.fill : "transparent"
    }
    TextBlock {
        id: letter
        objectName: control.textBlockPartName
        anchors.centerIn: parent
        text: control.text
        color: control.foreground
        font.pixelSize: 11
        font.bold: true
        textFormat: Text.PlainText
    }
}
