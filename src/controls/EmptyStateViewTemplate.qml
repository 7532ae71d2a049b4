import QtQuick
import Qorvalynx.Controls

// The default look of the empty-state view: picture, header and subheader centred in a column,
// and the action's button when the view has one; the picture starts transparent and fades in once
// loaded.
Item {
    id: root
    property QtObject control
    // The control, typed, for the reads below.
    readonly property EmptyStateView view: control as EmptyStateView

    Column {
        objectName: "PART_Container"
        anchors.centerIn: parent
        width: parent.width
        spacing: 12

        Image {
            objectName: "PART_Image"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.view ? root.view.imageSize : 0
            height: width
            fillMode: Image.PreserveAspectFit
            source: root.view ? root.view.imageSource : ""
            opacity: 0
        }
        TextBlock {
            objectName: "PART_HeaderTextBlock"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.family: root.view && root.view.headerFontFamily ? root.view.headerFontFamily : font.family
            text: root.view && root.view.header !== null && root.view.header !== undefined ? root.view.header : ""
        }
        TextBlock {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.family: root.view && root.view.subheaderFontFamily ? root.view.subheaderFontFamily : font.family
            text: root.view ? root.view.subheader : ""
        }
        CustomButton {
            objectName: "PART_ActionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.view !== null && root.view.actionText !== ""
            text: root.view ? root.view.actionText : ""
            height: 40
            leftPadding: 20
            rightPadding: 20
            cornerRadius: 4
            borderThickness: 1
            borderBrush: foregroundColor
            onClicked: root.view.InvokeAction()
        }
    }
}
