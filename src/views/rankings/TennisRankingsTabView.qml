import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The ATP or WTA ranking: a last-updated line and one row per player, each bound once.
BaseTabView {
    id: view

    readonly property TennisRankingsTabViewModel vm: dataContext as TennisRankingsTabViewModel

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.TennisRankings
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: TennisRankingsRowKind.RankingItem; delegate: tennisRankingItemTemplate }
            DelegateChoice { roleValue: TennisRankingsRowKind.InfoItem; delegate: infoItemTemplate }
            DelegateChoice { roleValue: TennisRankingsRowKind.LastUpdated; delegate: lastUpdatedTemplate }
        }
    }

    EmptyStateView {
        objectName: "EmptyState"
        anchors.fill: parent
        visible: view.vm?.ShowEmptyState ?? false
    }

    Component {
        id: lastUpdatedTemplate
        Item {
            id: row
            required property LastUpdatedViewModel item
            objectName: "LastUpdatedTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            width: ListView.view ? ListView.view.width : 0
            height: 32
            function bind() { lastUpdatedText.text = item?.Text ?? "" }
            onItemChanged: bind()
            Component.onCompleted: bind()
            TextBlock {
                id: lastUpdatedText
                objectName: "LastUpdatedTextBlock"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
        }
    }

    // The info line of the lists (shared with the standings): it follows its item's text and symbol.
    Component {
        id: infoItemTemplate
        InfoItemTemplate {
            required property var model
            objectName: "InfoItemTemplate"
            width: ListView.view ? ListView.view.width : implicitWidth
            item: model.item
        }
    }

    Component {
        id: tennisRankingItemTemplate
        Rectangle {
            id: row
            required property CategoryRankingViewModel item
            objectName: "TennisRankingItemTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 60
            color: Constants.QorvalynxWhiteBrush
            function bind() {
                var team = item?.Team ?? null
                photo.uriSource = team?.ImageUri ?? ""
                pointsText.text = item?.Points ?? ""
                movedUp.visible = item?.IsHigherThanPrevious === true
                movedDown.visible = item?.IsLowerThanPrevious === true
                rankChange.text = item?.RankDifference ?? ""
                rankChange.visible = DetailTemplateValues.HasValue(item, "RankDifference")
                rankText.text = item?.Rank ?? ""
                playerName.text = team?.FullName ?? ""
                flag.uriSource = team?.CountryFlagUri ?? ""
                countryName.text = team?.Country ?? ""
            }
            onItemChanged: bind()
            Component.onCompleted: bind()
            TextBlock { id: rankText; objectName: "RankTextBlock"; x: 16; width: 36; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; font.bold: true; color: Constants.QorvalynxBlackBrush }
            Column {
                x: 54
                width: 28
                anchors.verticalCenter: parent.verticalCenter
                TextBlock { id: movedUp; objectName: "MovedUpImage"; anchors.horizontalCenter: parent.horizontalCenter; text: "\u25B2"; font.pixelSize: 10; color: Constants.QorvalynxGreenCBrush }
                TextBlock { id: movedDown; objectName: "MovedDownImage"; anchors.horizontalCenter: parent.horizontalCenter; text: "\u25BC"; font.pixelSize: 10; color: Constants.QorvalynxRed1Brush }
                TextBlock { id: rankChange; objectName: "RankChangeTextBlock"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; font.pixelSize: 10; color: Constants.QorvalynxBlack80Brush }
            }
            CustomImage { id: photo; objectName: "PlayerPhoto"; x: 88; anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36 }
            Column {
                x: 134
                width: parent.width - 134 - 96
                anchors.verticalCenter: parent.verticalCenter
                TextBlock { id: playerName; objectName: "PlayerNameTextBlock"; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlackBrush }
                Row {
                    spacing: 6
                    CustomImage { id: flag; objectName: "CountryFlag"; width: 18; height: 12; anchors.verticalCenter: parent.verticalCenter }
                    TextBlock { id: countryName; objectName: "CountryTextBlock"; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
                }
            }
            TextBlock { id: pointsText; objectName: "PointsTextBlock"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlack40Brush }
        }
    }
}
