import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The player's season statistics for one competition and season, in groups: a group header (name,
// a more icon when the group has further statistics, a divider) above rows of name and value. The
// player's last match ratings there, when he has any, stand above the groups as a chart.
BaseTabView {
    id: view

    readonly property PlayerStatisticsTabViewModel vm: dataContext as PlayerStatisticsTabViewModel
    // The pickers' models, through object properties: when a list is destroyed (the tab replaces its
    // seasons for another competition, or the tab goes while this view is still shown) these turn
    // null while the list still exists, and the picker lets go of it. A picker casts the model it
    // holds whenever it is given another, so it must never be left holding a freed one. Only the
    // models read them: what they trigger runs while the tab may be half destroyed, so it must not
    // read the tab.
    readonly property QtObject tournamentList: vm?.UniqueTournaments ?? null
    readonly property QtObject seasonList: vm?.Seasons ?? null

    // A competition or season chosen in a picker reaches the view model, then its command runs.
    function selectTournament(index) {
        if (!vm || !vm.UniqueTournaments)
            return
        vm.SelectedTournament = vm.UniqueTournaments.Get(index)
        if (vm.TournamentChangedCommand)
            vm.TournamentChangedCommand.Execute(null)
    }
    function selectSeason(index) {
        if (!vm || !vm.Seasons)
            return
        vm.SelectedSeason = vm.Seasons.Get(index)
        if (vm.SeasonChangedCommand)
            vm.SeasonChangedCommand.Execute(null)
    }
    function indexOf(collection, selected) {
        if (!collection || !selected)
            return -1
        for (var i = 0; i < collection.Count; ++i) {
            if (collection.Get(i) === selected)
                return i
        }
        return -1
    }

    Rectangle {
        id: selectors
        objectName: "StatisticsSelectors"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? 56 : 0
        visible: view.vm ? Bind.visible(view.vm.TournamentSelectVisibility) : false
        color: Constants.QorvalynxBlackF0Brush

        Row {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8

            CustomComboBox {
                id: tournamentPicker
                objectName: "TournamentPicker"
                Accessible.role: Accessible.ComboBox
                Accessible.name: ViewStrings.texts?.AccessibleChooseCompetition ?? ""
                Accessible.description: displayText
                width: (selectors.width - 16 - ratingText.width - 16) * 0.6
                model: view.tournamentList
                currentIndex: view.vm ? view.indexOf(view.vm.UniqueTournaments, view.vm.SelectedTournament) : -1
                displayText: view.vm?.SelectedTournament?.UniqueName ?? ""
                delegate: CustomItemDelegate {
                    required property var item
                    width: tournamentPicker.width
                    text: item?.UniqueName ?? ""
                }
                onActivated: function(index) { view.selectTournament(index) }
            }
            CustomComboBox {
                id: seasonPicker
                objectName: "SeasonPicker"
                Accessible.role: Accessible.ComboBox
                Accessible.name: ViewStrings.texts?.AccessibleChooseSeason ?? ""
                Accessible.description: displayText
                width: (selectors.width - 16 - ratingText.width - 16) * 0.4
                model: view.seasonList
                currentIndex: view.vm ? view.indexOf(view.vm.Seasons, view.vm.SelectedSeason) : -1
                displayText: view.vm?.SelectedSeason?.Name ?? ""
                delegate: CustomItemDelegate {
                    required property var item
                    width: seasonPicker.width
                    text: item?.Name ?? ""
                }
                onActivated: function(index) { view.selectSeason(index) }
            }
            Rectangle {
                id: ratingText
                objectName: "AverageRating"
                width: 44
                height: 28
                radius: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: view.vm ? !!view.vm.CurrentAverageRating : false
                color: view.vm && view.vm.PlayerRatingForeground && view.vm.PlayerRatingForeground.Color
                       ? view.vm.PlayerRatingForeground.Color : Constants.QorvalynxGreenCBrush
                TextBlock {
                    objectName: "AverageRatingTextBlock"
                    anchors.centerIn: parent
                    text: view.vm?.CurrentAverageRating ?? ""
                    textFormat: Text.PlainText
                    font.bold: true
                    color: Constants.QorvalynxWhiteBrush
                }
            }
        }
    }

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: selectors.bottom
        anchors.bottom: parent.bottom
        itemsSource: view.vm?.Statistics ?? null
        rowKindOf: RowKindOf.PlayerStatistics
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        onListViewChanged: if (listView.listView) listView.listView.header = lastRatingsHeader
        Component.onCompleted: if (listView.listView) listView.listView.header = lastRatingsHeader
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: PlayerStatisticsRowKind.StatisticsGroup; delegate: statisticsGroupTemplate }
            DelegateChoice { roleValue: PlayerStatisticsRowKind.StatisticItem; delegate: statisticItemTemplate }
        }
    }

    EmptyStateView {
        objectName: "EmptyState"
        anchors.fill: parent
        visible: view.vm?.ShowEmptyState ?? false
    }

    // The last ratings scroll with the rows above the first group; without ratings nothing is shown.
    Component {
        id: lastRatingsHeader
        Item {
            objectName: "LastRatingsSection"
            readonly property var ratings: view.vm?.LastRatings ?? null
            width: listView.width
            height: visible ? 268 : 0
            visible: ratings !== null

            PlayerRatingListView {
                objectName: "LastRatingsView"
                x: 16
                y: 16
                width: parent.width - 32
                height: parent.height - 32
                dataContext: parent.ratings
            }
        }
    }

    // The title row of a group.
    Component {
        id: statisticsGroupTemplate
        Item {
            id: group
            required property PlayerStatisticsGroupViewModel item
            objectName: "StatisticsGroupTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(group)
            width: ListView.view ? ListView.view.width : 0
            height: 48

            Rectangle {
                objectName: "Divider"
                anchors.top: parent.top
                width: parent.width
                height: 8
                color: Constants.QorvalynxBlackF0Brush
                visible: group.item ? Bind.visible(group.item.DividerVisibility) : true
            }
            TextBlock {
                objectName: "GroupNameTextBlock"
                x: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                text: group.item?.GroupName ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.bold: true
                color: Constants.QorvalynxBlackBrush
            }
            TextBlock {
                objectName: "MoreIcon"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                text: "\u203A"
                font.pixelSize: 20
                color: Constants.QorvalynxGreenCBrush
                visible: group.item ? Bind.visible(group.item.MoreIconVisibility) : false
            }
        }
    }

    // One statistic: its name and value.
    Component {
        id: statisticItemTemplate
        Rectangle {
            id: statistic
            required property PlayerStatisticsItemViewModel item
            objectName: "StatisticItemTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(statistic)
            width: ListView.view ? ListView.view.width : 0
            height: 36
            color: Constants.QorvalynxWhiteBrush

            TextBlock {
                objectName: "StatisticNameTextBlock"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - valueText.width - 48
                elide: Text.ElideRight
                text: statistic.item?.StatisticName ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Constants.QorvalynxBlack40Brush
            }
            TextBlock {
                id: valueText
                objectName: "StatisticValueTextBlock"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: statistic.item?.StatisticValue ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                color: Constants.QorvalynxBlackBrush
            }
        }
    }
}
