import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The row of a group without matches; it shows the same text whatever its item holds.
Item {
    id: root
    property NextMatchesEmptyStateItem item: null
    // The view models' texts are the views' ones.
    readonly property string text: item ? (ViewStrings.texts.DetailsPageViewNextMatchesNoData || "") : ""

    objectName: "NoMatchesRow"
    implicitHeight: 48
    width: ListView.view ? ListView.view.width : implicitWidth

    TextBlock {
        objectName: "NoMatchesTextBlock"
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Constants.QorvalynxBlack80Brush
    }
}
