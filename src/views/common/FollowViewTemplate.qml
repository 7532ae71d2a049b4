import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views

// The look of a follow view: the caption on the left, the follow button on the right.
Item {
    id: root
    property QtObject control
    implicitWidth: caption.implicitWidth + button.implicitWidth + 12
    implicitHeight: Math.max(caption.implicitHeight, button.implicitHeight)

    TextBlock {
        id: caption
        objectName: "TextBlock"
        anchors.left: parent.left
        anchors.right: button.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    FollowButton {
        id: button
        objectName: "FollowButton"
        Accessible.name: status
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth
        height: implicitHeight
    }
}
