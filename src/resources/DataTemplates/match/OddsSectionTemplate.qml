import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The odds of a match: title, the odds rows (market headers, choice names, lines of prices), the
// expander between the main market and every market, and the sponsor line with the bookmaker's
// button. The title and sponsor caption are read once, when the section gets its item.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    // It shows and holds controls of its own; activating the row itself does nothing.
    property bool qorvNotActionable: true
    Accessible.name: AccessibleText.of(root)
    itemType: "OddsViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.OddsViewModel"
    readonly property OddsViewModel vm: dataRoot as OddsViewModel
    readonly property bool hasItem: vm !== null && vm !== undefined
    property string titleText: ""
    property string sponsorText: ""

    function readTexts() {
        if (vm?.Strings) {
            titleText = vm.Strings.DetailsPageViewOdds
            sponsorText = vm.Strings.Sponsored_by
        }
    }
    onVmChanged: readTexts()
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
                model: root.hasItem ? root.vm.Odds : null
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
            visible: root.hasItem && Bind.visible(root.vm.ExpanderVisibility)
            backgroundColor: Constants.QorvalynxTransparentBrush
            onClicked: if (root.hasItem && root.vm.ExpanderCommand) root.vm.ExpanderCommand.Execute(null)
            contentItem: Row {
                spacing: 6
                TextBlock {
                    objectName: "ExpanderTextBlock"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.hasItem && root.vm.ExpanderText ? root.vm.ExpanderText : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Constants.QorvalynxGreenCBrush
                }
                TextBlock {
                    objectName: "ExpanderArrow"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u25BE"
                    color: Constants.QorvalynxGreenCBrush
                    rotation: angleConverter.ConvertValue(root.hasItem ? root.vm.IsExpanded : false)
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
                color: Constants.QorvalynxBlack80Brush
            }
            CustomButton {
                objectName: "BookmakerButton"
                text: (ViewStrings.texts ? ViewStrings.texts.OddsViewBookmaker : "")
                height: 28
                cornerRadius: 4
                foregroundColor: Constants.QorvalynxWhiteBrush
                backgroundColor: Constants.Bet365GreenBrush
                onClicked: if (root.hasItem && root.vm.NavigateToBet365WebsiteCommand)
                               root.vm.NavigateToBet365WebsiteCommand.Execute(null)
            }
        }
    }

    BoolToAngleConverter { id: angleConverter }
}
