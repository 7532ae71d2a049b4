import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The row of a group without matches; it shows the same text whatever its item holds.
Item {
    id: root
    property var item: null
    readonly property string text: item && item.Strings ? (item.Strings.DetailsPageViewNextMatchesNoData || "") : ""

    objectName: "NoMatchesRow"
    implicitHeight: 48
    width: ListView.view ? ListView.view.width : implicitWidth

    TextBlock {
        objectName: "NoMatchesTextBlock"
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Constants.QorvalynxBlack40Brush
    }
}
