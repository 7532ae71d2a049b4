import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The rugby league or union ranking of countries: a last-updated line, a column header and one
// row per country, each bound once; a country without its team is dimmed.
BaseTabView {
    id: view

    readonly property RugbyRankingsTabViewModel vm: dataContext as RugbyRankingsTabViewModel

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.RugbyRankings
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: RugbyRankingsRowKind.RankingHeader; delegate: rugbyRankingHeaderTemplate }
            DelegateChoice { roleValue: RugbyRankingsRowKind.RankingItem; delegate: rugbyRankingItemTemplate }
            DelegateChoice { roleValue: RugbyRankingsRowKind.InfoItem; delegate: infoItemTemplate }
            DelegateChoice { roleValue: RugbyRankingsRowKind.LastUpdated; delegate: lastUpdatedTemplate }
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
        id: rugbyRankingHeaderTemplate
        Rectangle {
            id: row
            required property RugbyRankingHeaderViewModel item
            objectName: "RugbyRankingHeaderTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 32
            color: Constants.QorvalynxBlackF0Brush
            function bind() {
                var strings = item?.Strings ?? null
                rankCaption.text = strings?.TeamExtraInfoRanking ?? ""
                countryCaption.text = strings?.TeamExtraInfoCountry ?? ""
                pointsCaption.text = strings?.Points ?? ""
            }
            onItemChanged: bind()
            Component.onCompleted: bind()
            TextBlock { id: rankCaption; objectName: "RankCaption"; x: 16; width: 48; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
            TextBlock { id: countryCaption; objectName: "CountryCaption"; x: 100; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
            TextBlock { id: pointsCaption; objectName: "PointsCaption"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
        }
    }

    Component {
        id: rugbyRankingItemTemplate
        Rectangle {
            id: row
            required property RugbyRankingItemViewModel item
            objectName: "RugbyRankingItemTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 48
            color: Constants.QorvalynxWhiteBrush
            function bind() {
                rankText.text = item?.Ranking ?? ""
                rankUp.visible = item ? Bind.visible(item.RankUpImageVisibility) : false
                rankDown.visible = item ? Bind.visible(item.RankDownImageVisibility) : false
                flag.uriSource = item?.FlagUri ?? ""
                flag.opacity = item?.Opacity ?? 1
                countryName.text = item?.CountryName ?? ""
                countryName.opacity = item?.Opacity ?? 1
                pointsText.text = item?.Points ?? ""
            }
            onItemChanged: bind()
            Component.onCompleted: bind()
            TextBlock { id: rankText; objectName: "RankTextBlock"; x: 16; width: 32; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; font.bold: true; color: Constants.QorvalynxBlackBrush }
            TextBlock { id: rankUp; objectName: "RankUpImage"; x: 52; anchors.verticalCenter: parent.verticalCenter; text: "\u25B2"; font.pixelSize: 10; color: Constants.QorvalynxGreenCBrush }
            TextBlock { id: rankDown; objectName: "RankDownImage"; x: 52; anchors.verticalCenter: parent.verticalCenter; text: "\u25BC"; font.pixelSize: 10; color: Constants.QorvalynxRed1Brush }
            CustomImage { id: flag; objectName: "CountryFlag"; x: 72; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 16 }
            TextBlock { id: countryName; objectName: "CountryTextBlock"; x: 104; width: parent.width - 104 - 96; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlackBrush }
            TextBlock { id: pointsText; objectName: "PointsTextBlock"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlack40Brush }
        }
    }
}
