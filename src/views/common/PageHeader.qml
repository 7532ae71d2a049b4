import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// The coloured strip at the top of a page: an optional round picture, the title and a subtitle, and
// a row of command buttons on the right (the header's default children).
Rectangle {
    id: header

    property string title: ""
    property string subtitle: ""
    property url imageSource: ""
    property color foreground: Constants.QorvalynxWhiteBrush
    default property alias commands: commandRow.data

    implicitHeight: 64
    color: Constants.QorvalynxGreenCBrush

    // The page is named by its title (the window's title says it).
    PageTitle { text: header.title }

    CustomRoundImage {
        id: picture
        objectName: "HeaderImage"
        visible: String(header.imageSource).length > 0
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 40 : 0
        height: 40
        uriSource: header.imageSource
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: 16
        anchors.right: commandRow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        TextBlock {
            objectName: "PageTitle"
            width: parent.width
            text: header.title
            // The page's title, as a screen reader announces the page.
            Accessible.role: Accessible.Heading
            Accessible.name: header.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Bind.readable(header.foreground, header.color)
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        TextBlock {
            objectName: "PageSubtitle"
            width: parent.width
            visible: text.length > 0
            text: header.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Bind.readable(header.foreground, header.color)
            opacity: 0.92
            font.pixelSize: 13
        }
    }

    Row {
        id: commandRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }
}
