import QtQuick
import QtQuick.Controls

// The default look of a dialog: a dimming layer over the whole window and the dialog's panel.
FocusScope {
    id: overlay
    property QtObject dialog

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.7
    }
    // Taps outside the panel are taken here: the dialog stays modal.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }
    Rectangle {
        id: panel
        // To a screen reader: a dialog named by its title.
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        anchors.centerIn: parent
        width: Math.min(overlay.width - 48, 480)
        height: column.implicitHeight + 48
        color: "white"
        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 16
            TextBlock {
                id: title
                objectName: "Title"
                saidByContainer: true
                width: parent.width
                font.pixelSize: 20
                font.bold: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: "black"
            }
            Item {
                objectName: "Content"
                width: parent.width
                height: childrenRect.height
            }
            Row {
                anchors.right: parent.right
                spacing: 12
                PlainButton { objectName: "PrimaryButton"; Accessible.role: Accessible.Button; Accessible.name: text }
                PlainButton { objectName: "SecondaryButton"; Accessible.role: Accessible.Button; Accessible.name: text }
            }
        }
    }
}
