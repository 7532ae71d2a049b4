import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The FIFA ranking of national teams or the UEFA coefficients of the associations: a last-updated
// line, a column header, the rows. Every row is bound once, when it gets its item.
BaseTabView {
    id: view

    readonly property FootballRankingsTabViewModel vm: dataContext as FootballRankingsTabViewModel

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.FootballRankings
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: FootballRankingsRowKind.FifaRankingItem; delegate: fifaRankingItemTemplate }
            DelegateChoice { roleValue: FootballRankingsRowKind.UefaRankingItem; delegate: uefaRankingItemTemplate }
            DelegateChoice { roleValue: FootballRankingsRowKind.FifaRankingHeader; delegate: fifaRankingHeaderTemplate }
            DelegateChoice { roleValue: FootballRankingsRowKind.UefaRankingHeader; delegate: uefaRankingHeaderTemplate }
            DelegateChoice { roleValue: FootballRankingsRowKind.InfoItem; delegate: infoItemTemplate }
            DelegateChoice { roleValue: FootballRankingsRowKind.LastUpdated; delegate: lastUpdatedTemplate }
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
        id: fifaRankingHeaderTemplate
        Rectangle {
            id: row
            required property FifaRankingHeaderViewModel item
            objectName: "FifaRankingHeaderTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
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
        id: uefaRankingHeaderTemplate
        Rectangle {
            id: row
            required property UefaRankingHeaderViewModel item
            objectName: "UefaRankingHeaderTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 32
            color: Constants.QorvalynxBlackF0Brush
            function bind() {
                var strings = item?.Strings ?? null
                rankCaption.text = strings?.TeamExtraInfoRanking ?? ""
                countryCaption.text = strings?.TeamExtraInfoCountry ?? ""
                coefficientCaption.text = strings?.Coefficient ?? ""
                teamsCaption.text = strings?.SearchPageViewTeams ?? ""
            }
            onItemChanged: bind()
            Component.onCompleted: bind()
            TextBlock { id: rankCaption; objectName: "RankCaption"; x: 16; width: 48; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
            TextBlock { id: countryCaption; objectName: "CountryCaption"; x: 100; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
            TextBlock { id: teamsCaption; objectName: "TeamsCaption"; anchors.right: coefficientCaption.left; anchors.rightMargin: 24; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
            TextBlock { id: coefficientCaption; objectName: "CoefficientCaption"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
        }
    }

    Component {
        id: fifaRankingItemTemplate
        Rectangle {
            id: row
            required property FifaRankingItemViewModel item
            objectName: "FifaRankingItemTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            width: ListView.view ? ListView.view.width : 0
            height: 48
            color: Constants.QorvalynxWhiteBrush
            function bind() {
                rankText.text = item?.Ranking ?? ""
                rankUp.visible = item ? Bind.visible(item.RankUpImageVisibility) : false
                rankDown.visible = item ? Bind.visible(item.RankDownImageVisibility) : false
                logo.uriSource = item && item.Team && item.Team.ImageUri ? item.Team.ImageUri : ""
                teamName.text = item && item.Team && item.Team.Name ? item.Team.Name : ""
                pointsText.text = item?.Points ?? ""
            }
            onItemChanged: bind()
            Component.onCompleted: bind()
            TextBlock { id: rankText; objectName: "RankTextBlock"; x: 16; width: 32; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; font.bold: true; color: Constants.QorvalynxBlackBrush }
            TextBlock { id: rankUp; objectName: "RankUpImage"; x: 52; anchors.verticalCenter: parent.verticalCenter; text: "\u25B2"; font.pixelSize: 10; color: Constants.QorvalynxGreenCBrush }
            TextBlock { id: rankDown; objectName: "RankDownImage"; x: 52; anchors.verticalCenter: parent.verticalCenter; text: "\u25BC"; font.pixelSize: 10; color: Constants.QorvalynxRed1Brush }
            CustomImage { id: logo; objectName: "TeamLogo"; x: 72; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; placeholderImageSource: Assets.TeamPlaceholderImage }
            TextBlock { id: teamName; objectName: "TeamNameTextBlock"; x: 104; width: parent.width - 104 - 96; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlackBrush }
            TextBlock { id: pointsText; objectName: "PointsTextBlock"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlack40Brush }
        }
    }

    Component {
        id: uefaRankingItemTemplate
        Rectangle {
            id: row
            required property UefaRankingItemViewModel item
            objectName: "UefaRankingItemTemplate"
            width: ListView.view ? ListView.view.width : 0
            height: 56
            color: Constants.QorvalynxWhiteBrush
            function bind() {
                rankText.text = item?.Ranking ?? ""
                flag.uriSource = item && item.Category && item.Category.FlagUri ? item.Category.FlagUri : ""
                pointsText.text = item?.Points ?? ""
                teamsText.text = (item?.PlayingTeams ?? "") + "/" + (item?.TotalTeams ?? "")
                countryName.text = item && item.Category && item.Category.Name ? item.Category.Name : ""
                competitionName.text = item?.TournamentName ?? ""
            }
            onItemChanged: bind()
            Component.onCompleted: bind()
            TextBlock { id: rankText; objectName: "RankTextBlock"; x: 16; width: 32; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; font.bold: true; color: Constants.QorvalynxBlackBrush }
            CustomImage { id: flag; objectName: "CountryFlag"; x: 60; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 16 }
            Column {
                x: 100
                width: parent.width - 100 - 150
                anchors.verticalCenter: parent.verticalCenter
                TextBlock { id: countryName; objectName: "CountryTextBlock"; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlackBrush }
                TextBlock { id: competitionName; objectName: "CompetitionTextBlock"; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; font.pixelSize: 12; color: Constants.QorvalynxBlack80Brush }
            }
            TextBlock { id: teamsText; objectName: "TeamsTextBlock"; anchors.right: pointsText.left; anchors.rightMargin: 24; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 13; color: Constants.QorvalynxBlack40Brush }
            TextBlock { id: pointsText; objectName: "PointsTextBlock"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; font.pixelSize: 14; color: Constants.QorvalynxBlack40Brush }
        }
    }
}
