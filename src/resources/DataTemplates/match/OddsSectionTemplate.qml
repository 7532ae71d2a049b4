import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The odds of a match: title, the odds rows (market headers, choice names, lines of prices), the
// expander between the main market and every market, and the sponsor line with the bookmaker's
// button. The title and sponsor caption are read once, when the section gets its item.
Item {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    property OddsViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined
    property string titleText: ""
    property string sponsorText: ""

    function readTexts() {
        if (item?.Strings) {
            titleText = item.Strings.DetailsPageViewOdds
            sponsorText = item.Strings.Sponsored_by
        }
    }
    onItemChanged: readTexts()
    Component.onCompleted: readTexts()

    implicitHeight: column.implicitHeight + 24
    width: ListView.view ? ListView.view.width : implicitWidth

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        spacing: 8

        TextBlock {
            objectName: "TitleTextBlock"
            text: root.titleText
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Constants.QorvalynxBlackBrush
        }

        // A short list that never scrolls on its own: the tab's list scrolls it.
        Column {
            id: rows
            width: parent.width
            Repeater {
                objectName: "OddsListView"
                model: root.hasItem ? root.item.Odds : null
                delegate: DelegateChooser {
                    role: "typeName"
                    DelegateChoice { roleValue: "OddsCategoryHeaderViewModel"; OddsCategoryHeaderTemplate { width: rows.width; item: model.item } }
                    DelegateChoice { roleValue: "OddsChoicesHeaderViewModel"; OddsChoicesHeaderTemplate { width: rows.width; item: model.item } }
                    DelegateChoice { roleValue: "OddsChoicesViewModel"; OddsChoicesTemplate { width: rows.width; item: model.item } }
                }
            }
        }

        CustomButton {
            id: expander
            objectName: "ExpanderButton"
            width: parent.width
            height: 36
            visible: root.hasItem && Bind.visible(root.item.ExpanderVisibility)
            backgroundColor: Constants.QorvalynxTransparentBrush
            onClicked: if (root.hasItem && root.item.ExpanderCommand) root.item.ExpanderCommand.Execute(null)
            contentItem: Row {
                spacing: 6
                TextBlock {
                    objectName: "ExpanderTextBlock"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.hasItem && root.item.ExpanderText ? root.item.ExpanderText : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Constants.QorvalynxGreenCBrush
                }
                TextBlock {
                    objectName: "ExpanderArrow"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u25BE"
                    color: Constants.QorvalynxGreenCBrush
                    rotation: angleConverter.ConvertValue(root.hasItem ? root.item.IsExpanded : false)
                }
            }
        }

        Row {
            spacing: 8
            TextBlock {
                objectName: "SponsorTextBlock"
                anchors.verticalCenter: parent.verticalCenter
                text: root.sponsorText
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack40Brush
            }
            CustomButton {
                objectName: "BookmakerButton"
                text: (ViewStrings.texts ? ViewStrings.texts.OddsViewBookmaker : "")
                height: 28
                cornerRadius: 4
                foregroundColor: Constants.QorvalynxWhiteBrush
                backgroundColor: Constants.Bet365GreenBrush
                onClicked: if (root.hasItem && root.item.NavigateToBet365WebsiteCommand)
                               root.item.NavigateToBet365WebsiteCommand.Execute(null)
            }
        }
    }

    BoolToAngleConverter { id: angleConverter }
}
