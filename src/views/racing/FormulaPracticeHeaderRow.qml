import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The column titles of a practice. Its titles are read when the row gets its item.
Rectangle {
    id: row
    required property FormulaSessionDriverHeaderViewModel item
    objectName: "PracticeHeaderTemplate"
    readonly property real fixedWidth: 16 + 36 + 20 + 4 * 5 + 84 * 2 + 40
    width: ListView.view ? ListView.view.width : 0
    height: 32
    color: Constants.QorvalynxBlackF0Brush

    function bind() {
        var strings = item?.Strings ?? null
        for (var i = 0; i < titles.children.length; ++i) {
            var child = titles.children[i]
            if (child.key !== undefined)
                child.text = strings ? strings[child.key] : ""
        }
    }
    onItemChanged: bind()
    Component.onCompleted: bind()

    Row {
        id: titles
        x: 8
        width: parent.width - 16
        height: parent.height
        spacing: 4
        TextBlock {
            objectName: "HeaderText1"
            property string key: "FormulaRaceResultsViewPos"
            width: 36
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: Constants.QorvalynxBlack80Brush
        }
        Item { width: 20; height: 1 }
        TextBlock {
            objectName: "HeaderText2"
            property string key: "FormulaRaceResultsViewDriver"
            width: row.width - row.fixedWidth
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: Constants.QorvalynxBlack80Brush
        }
        TextBlock {
            objectName: "HeaderText3"
            property string key: "FormulaRaceResultsViewTime"
            width: 84
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: Constants.QorvalynxBlack80Brush
        }
        TextBlock {
            objectName: "HeaderText4"
            property string key: "FormulaRaceResultsViewGap"
            width: 84
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: Constants.QorvalynxBlack80Brush
        }
        TextBlock {
            objectName: "HeaderText5"
            property string key: "FormulaRaceResultsViewLaps"
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: Constants.QorvalynxBlack80Brush
        }
    }
}
