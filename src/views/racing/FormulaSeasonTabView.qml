import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// A motor-racing season: the season picker, then the standings entries and the season's races in
// groups, each race with its dates, flag, name and, once there is one, its winner.
BaseTabView {
    id: view

    readonly property FormulaSeasonTabViewModel vm: dataContext as FormulaSeasonTabViewModel

    Rectangle {
        id: seasonBar
        objectName: "SeasonBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 44
        color: Constants.QorvalynxBlackF0Brush

        PlainButton {
            id: seasonButton
            objectName: "SeasonButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            enabled: view.vm?.FormulaSeasonList?.length > 0
            text: (view.vm && view.vm.CurrentFormulaSeason !== undefined && view.vm.CurrentFormulaSeason !== null
                   ? String(view.vm.CurrentFormulaSeason) : "") + "  \u25BE"
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: ViewStrings.texts?.AccessibleChooseSeason ?? ""
            Accessible.description: view.vm && view.vm.CurrentFormulaSeason ? String(view.vm.CurrentFormulaSeason) : ""
            onClicked: seasonFlyout.open()
        }

        FormulaSeasonSelectFlyout {
            id: seasonFlyout
            y: seasonButton.y + seasonButton.height
            x: seasonButton.x
            seasons: view.vm?.FormulaSeasonList ?? []
            selectedSeason: view.vm?.CurrentFormulaSeason ?? null
            seasonSelectedCommand: view.vm?.FormulaSeasonSelectedCommand ?? null
        }
    }

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: seasonBar.bottom
        anchors.bottom: parent.bottom
        itemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.FormulaSeason
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: FormulaSeasonRowKind.CircuitItem; delegate: circuitItemTemplate }
            DelegateChoice { roleValue: FormulaSeasonRowKind.RankingItem; delegate: rankingItemTemplate }
            DelegateChoice { roleValue: FormulaSeasonRowKind.GroupHeader; delegate: groupHeaderTemplate }
        }
    }

    EmptyStateView {
        objectName: "EmptyState"
        anchors.fill: listView
        visible: view.vm?.ShowEmptyState ?? false
    }

    // One race of the season.
    Component {
        id: circuitItemTemplate
        Rectangle {
            id: row
            required property FormulaRaceViewModel item
            objectName: "CircuitItemTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            width: ListView.view ? ListView.view.width : 0
            height: 60
            color: Constants.QorvalynxWhiteBrush

            TextBlock {
                objectName: "RaceDatePeriodTextBlock"
                x: 16
                width: 72
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                text: row.item?.RaceDatePeriod ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
            CustomImage {
                objectName: "RaceFlag"
                x: 96
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 20
                uriSource: row.item?.FlagUri ?? ""
            }
            Column {
                x: 136
                width: parent.width - 136 - 16
                anchors.verticalCenter: parent.verticalCenter
                TextBlock {
                    objectName: "RaceNameTextBlock"
                    width: parent.width
                    elide: Text.ElideRight
                    text: row.item?.Name ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: Constants.QorvalynxBlackBrush
                }
                Item {
                    objectName: "WinnerPanel"
                    width: parent.width
                    height: winnerText.implicitHeight
                    visible: row.item ? Bind.visible(row.item.WinnerVisibility) : false
                    TextBlock {
                        id: winnerText
                        objectName: "WinnerTextBlock"
                        width: parent.width
                        elide: Text.ElideRight
                        text: row.item && row.item.Model && row.item.Model.Winner ? row.item.Model.Winner : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Constants.QorvalynxGreenCBrush
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 16
                width: parent.width - 32
                height: 1
                color: Constants.QorvalynxBlackF0Brush
            }
        }
    }

    // The entry that opens the drivers' or the teams' standings.
    Component {
        id: rankingItemTemplate
        Rectangle {
            id: entry
            required property FormulaStandingsItemViewModel item
            objectName: "RankingItemTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(entry)
            width: ListView.view ? ListView.view.width : 0
            height: 44
            color: Constants.QorvalynxWhiteBrush
            TextBlock {
                objectName: "TitleTextBlock"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: entry.item?.Title ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: Constants.QorvalynxBlackBrush
            }
            TextBlock {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203A"
                font.pixelSize: 20
                color: Constants.QorvalynxBlack80Brush
            }
        }
    }

    // The title above the standings entries or above the races.
    Component {
        id: groupHeaderTemplate
        Rectangle {
            id: header
            required property FormulaSeasonGroupHeaderItemViewModel item
            objectName: "GroupHeaderTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(header)
            width: ListView.view ? ListView.view.width : 0
            height: 40
            color: Constants.QorvalynxBlackF0Brush
            TextBlock {
                objectName: "TitleTextBlock"
                x: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                text: header.item?.Title ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                color: Constants.QorvalynxBlack40Brush
            }
        }
    }
}
