import QtQuick

// The default look of the empty-state view: picture, header and subheader centred in a column,
// and the action's button when the view has one; the picture starts transparent and fades in once
// loaded.
Item {
    id: root
    property EmptyStateView control

    Column {
        objectName: "PART_Container"
        anchors.centerIn: parent
        width: parent.width
        spacing: 12

        Image {
            objectName: "PART_Image"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.control ? root.control.imageSize : 0
            height: width
            fillMode: Image.PreserveAspectFit
            source: root.control ? root.control.imageSource : ""
            opacity: 0
        }
        TextBlock {
            objectName: "PART_HeaderTextBlock"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.family: root.control && root.control.headerFontFamily ? root.control.headerFontFamily : font.family
            text: root.control && root.control.header !== null && root.control.header !== undefined ? root.control.header : ""
        }
        TextBlock {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.family: root.control && root.control.subheaderFontFamily ? root.control.subheaderFontFamily : font.family
            text: root.control ? root.control.subheader : ""
        }
        CustomButton {
            objectName: "PART_ActionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.control !== null && root.control.actionText !== ""
            text: root.control ? root.control.actionText : ""
            height: 40
            leftPadding: 20
            rightPadding: 20
            cornerRadius: 4
            borderThickness: 1
            borderBrush: foregroundColor
            onClicked: root.control.InvokeAction()
        }
    }
}
