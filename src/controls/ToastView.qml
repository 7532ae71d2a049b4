import QtQuick

// The look of a toast: white text on its background (black at 0.7 opacity unless the toast sets
// another); it takes no input. To a screen reader it is an alert named by its text, announced as
// it appears.
Rectangle {
    id: toast
    property alias text: label.text
    property real maximumTextWidth: 400
    property color background: Qt.rgba(0, 0, 0, 0.7)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    color: background
    implicitWidth: label.width + 24
    implicitHeight: label.height + 24

    TextBlock {
        id: label
        saidByContainer: true
        anchors.centerIn: parent
        width: Math.min(implicitWidth, toast.maximumTextWidth - 24)
        color: "white"
        font.pixelSize: 16
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
}
