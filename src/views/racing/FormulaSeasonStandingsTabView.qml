import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The drivers' or the teams' standings of one season: a column header and one row per standing.
BaseTabView {
    id: view

    readonly property FormulaSeasonStandingsTabViewModel vm: dataContext as FormulaSeasonStandingsTabViewModel

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.FormulaSeasonStandings
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: FormulaSeasonStandingsRowKind.TeamRankingRow; delegate: teamRankingRowTemplate }
            DelegateChoice { roleValue: FormulaSeasonStandingsRowKind.DriverRankingRow; delegate: driverRankingRowTemplate }
            DelegateChoice { roleValue: FormulaSeasonStandingsRowKind.DriverRankingHeader; delegate: driverRankingHeaderTemplate }
            DelegateChoice { roleValue: FormulaSeasonStandingsRowKind.TeamRankingHeader; delegate: teamRankingHeaderTemplate }
        }
    }

    EmptyStateView {
        objectName: "EmptyState"
        anchors.fill: parent
        visible: view.vm?.ShowEmptyState ?? false
    }

    // One team: position, logo, name, points.
    Component {
        id: teamRankingRowTemplate
        Rectangle {
            id: row
            required property FormulaTeamRankingViewModel item
            objectName: "TeamRankingRowTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 48
            color: Constants.QorvalynxWhiteBrush
            TextBlock { objectName: "PosTextBlock"; x: 16; width: 32; anchors.verticalCenter: parent.verticalCenter; text: row.item?.Pos ?? ""; textFormat: Text.PlainText; font.pixelSize: 14; font.bold: true; color: Constants.QorvalynxBlackBrush }
            CustomImage { objectName: "TeamLogo"; x: 56; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; uriSource: row.item?.TeamLogoUri ?? ""; placeholderImageSource: Assets.TeamPlaceholderImage }
            TextBlock { objectName: "TeamNameTextBlock"; x: 96; width: parent.width - 96 - 80; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter; text: row.item?.TeamName ?? ""; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlackBrush }
            TextBlock { objectName: "PtsTextBlock"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: row.item?.Pts ?? ""; textFormat: Text.PlainText; font.pixelSize: 14; font.bold: true; color: Constants.QorvalynxBlackBrush }
        }
    }

    // One driver: position, flag, name and team, wins, points.
    Component {
        id: driverRankingRowTemplate
        Rectangle {
            id: row
            required property FormulaDriverRankingViewModel item
            objectName: "DriverRankingRowTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 52
            color: Constants.QorvalynxWhiteBrush
            TextBlock { objectName: "PosTextBlock"; x: 16; width: 32; anchors.verticalCenter: parent.verticalCenter; text: row.item?.Pos ?? ""; textFormat: Text.PlainText; font.pixelSize: 14; font.bold: true; color: Constants.QorvalynxBlackBrush }
            CustomImage {
                objectName: "DriverFlag"
                x: 56
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 16
                visible: row.item ? !!row.item.DriverFlagUri : false
                uriSource: row.item?.DriverFlagUri ?? ""
            }
            Column {
                x: 92
                width: parent.width - 92 - 120
                anchors.verticalCenter: parent.verticalCenter
                TextBlock { objectName: "DriverNameTextBlock"; width: parent.width; elide: Text.ElideRight; text: row.item?.DriverName ?? ""; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlackBrush }
                TextBlock { objectName: "TeamTextBlock"; width: parent.width; elide: Text.ElideRight; text: row.item?.Team ?? ""; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
            }
            TextBlock { objectName: "WinsTextBlock"; anchors.right: parent.right; anchors.rightMargin: 72; anchors.verticalCenter: parent.verticalCenter; width: 40; horizontalAlignment: Text.AlignHCenter; text: row.item?.Wins ?? ""; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlack40Brush }
            TextBlock { objectName: "PtsTextBlock"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: row.item?.Pts ?? ""; textFormat: Text.PlainText; font.pixelSize: 14; font.bold: true; color: Constants.QorvalynxBlackBrush }
        }
    }

    // The column titles above the drivers.
    Component {
        id: driverRankingHeaderTemplate
        Rectangle {
            required property FormulaDriverRankingHeaderViewModel item
            objectName: "DriverRankingHeaderTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 32
            color: Constants.QorvalynxBlackF0Brush
            TextBlock { x: 16; anchors.verticalCenter: parent.verticalCenter; text: parent.item?.Strings?.FormulaRaceResultsViewPos ?? ""; textFormat: Text.PlainText; font.pixelSize: 11; font.bold: true; color: Constants.QorvalynxBlack80Brush }
            TextBlock { x: 92; anchors.verticalCenter: parent.verticalCenter; text: parent.item?.Strings?.FormulaRaceResultsViewDriver ?? ""; textFormat: Text.PlainText; font.pixelSize: 11; font.bold: true; color: Constants.QorvalynxBlack80Brush }
            TextBlock { anchors.right: parent.right; anchors.rightMargin: 72; width: 40; horizontalAlignment: Text.AlignHCenter; anchors.verticalCenter: parent.verticalCenter; text: "\u2691"; font.pixelSize: 11; color: Constants.QorvalynxBlack80Brush }
            TextBlock { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: parent.item?.Strings?.Points ?? ""; textFormat: Text.PlainText; font.pixelSize: 11; font.bold: true; color: Constants.QorvalynxBlack80Brush }
        }
    }

    // The column titles above the teams.
    Component {
        id: teamRankingHeaderTemplate
        Rectangle {
            required property FormulaTeamRankingHeaderViewModel item
            objectName: "TeamRankingHeaderTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 32
            color: Constants.QorvalynxBlackF0Brush
            TextBlock { x: 16; anchors.verticalCenter: parent.verticalCenter; text: parent.item?.Strings?.FormulaRaceResultsViewPos ?? ""; textFormat: Text.PlainText; font.pixelSize: 11; font.bold: true; color: Constants.QorvalynxBlack80Brush }
            TextBlock { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: parent.item?.Strings?.Points ?? ""; textFormat: Text.PlainText; font.pixelSize: 11; font.bold: true; color: Constants.QorvalynxBlack80Brush }
        }
    }
}
