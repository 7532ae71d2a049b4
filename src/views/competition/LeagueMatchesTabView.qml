import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The matches of a competition's season by round: round headers, competition headers and match
// rows, with the follow control of the competition on top.
BaseTabView {
    id: tab
    readonly property RowKindModel rows: matchList.rows
    objectName: "LeagueMatchesTabView"
    readonly property LeagueMatchesTabViewModel vm: dataContext as LeagueMatchesTabViewModel

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxBlackF0Brush
    }

    Item {
        id: followBar
        width: parent.width
        height: followView.visible ? 52 : 0
        FollowView {
            id: followView
            objectName: "FollowView"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: tab.vm && tab.vm.Tournament ? Bind.visible(tab.vm.FollowViewVisibility) : false
            isFollowing: tab.vm?.Tournament?.IsFollowing ?? false
            followCommand: tab.vm?.Tournament?.FollowCommand ?? null
            unfollowCommand: tab.vm?.Tournament?.UnfollowCommand ?? null
        }
    }

    // The list opens at the next match (a few rows of context above it) once the view model has found
    // it, and again whenever it finds another (a new season); the row starts just under the bar of
    // the current round.
    property var scrolledTo: null
    function scrollToNearest() {
        var target = tab.nearestItem
        var list = matchList.listView
        // Once the list holds its rows and has its height (the view may come before both).
        if (!target || target === tab.scrolledTo || !list || list.height <= 0 || list.count !== rows.count)
            return
        for (var i = 0; i < rows.count; ++i) {
            if (rows.ItemAt(i) === target) {
                list.positionViewAtIndex(i, ListView.Beginning)
                // The row goes just under the round bar, unless the list's end held it lower
                // already (moving down then would take the last rows out of view).
                var row = list.itemAtIndex(i)
                if (!row || row.y <= list.contentY + 1)
                    list.contentY = Math.max(list.originY, list.contentY - roundBar.height)
                tab.scrolledTo = target
                return
            }
        }
    }
    // The view model's next match (a binding follows its change notice).
    readonly property QtObject nearestItem: tab.vm?.NearestItem ?? null
    onNearestItemChanged: Qt.callLater(tab.scrollToNearest)
    Connections {
        target: rows
        function onCountChanged() { Qt.callLater(tab.scrollToNearest) }
    }
    Connections {
        target: matchList.listView
        function onCountChanged() { Qt.callLater(tab.scrollToNearest) }
        function onHeightChanged() { Qt.callLater(tab.scrollToNearest) }
    }
    Component.onCompleted: Qt.callLater(tab.scrollToNearest)

    // The round of the rows at the top of the list (the first row below the round bar), once its own
    // header has scrolled away.
    readonly property int firstShownRow: {
        var list = matchList.listView
        if (!list || rows.count === 0)
            return -1
        var row = list.indexAt(0, list.contentY + roundBar.height + 1)
        return row >= 0 ? row : list.indexAt(0, list.contentY + 1)
    }
    function roundAbove(row) {
        for (var i = row; i >= 0; --i) {
            if (rows.RowKindAt(i) === LeagueMatchesRowKind.Round) {
                var item = rows.ItemAt(i)
                return { row: i, name: item?.RoundName ?? "" }
            }
        }
        return { row: -1, name: "" }
    }
    readonly property var currentRound: firstShownRow >= 0 ? roundAbove(firstShownRow) : { row: -1, name: "" }

    CustomListView {
        id: matchList
        objectName: "ListView"
        y: followBar.height
        width: parent.width
        height: parent.height - y
        itemsSource: tab.vm?.Items ?? null
        rowKindOf: RowKindOf.LeagueMatches
        itemClickCommand: tab.vm?.ItemSelectedCommand ?? null
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice {
                roleValue: LeagueMatchesRowKind.FootballEvent
                FootballEventTemplate { objectName: "FootballEventTemplate"; required property var model; item: model.item }
            }
            DelegateChoice {
                roleValue: LeagueMatchesRowKind.Event
                EventTemplate { objectName: "EventTemplate"; required property var model; item: model.item }
            }
            DelegateChoice {
                roleValue: LeagueMatchesRowKind.Tournament
                TournamentTemplate { objectName: "TournamentTemplate"; required property var model; item: model.item }
            }
            DelegateChoice {
                roleValue: LeagueMatchesRowKind.Round
                Item {
                    required property var model
                    objectName: "RoundTemplate"
                    id: roundTemplate
                    Accessible.role: Accessible.ListItem
                    Accessible.name: AccessibleText.of(roundTemplate)
                    width: ListView.view ? ListView.view.width : 360
                    height: 36
                    TextBlock {
                        objectName: "RoundName"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 13
                        font.bold: true
                        color: Constants.QorvalynxBlack80Brush
                        textFormat: Text.PlainText
                        text: roundTemplate.model.item?.RoundName ?? ""
                    }
                }
            }
        }
    }

    Rectangle {
        id: roundBar
        objectName: "CurrentRoundHeader"
        y: matchList.y
        width: matchList.width
        height: 36
        visible: tab.currentRound.row >= 0 && tab.currentRound.row < tab.firstShownRow && tab.currentRound.name.length > 0
        color: Constants.QorvalynxBlackF0Brush
        TextBlock {
            objectName: "CurrentRoundName"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 13
            font.bold: true
            color: Constants.QorvalynxBlack80Brush
            textFormat: Text.PlainText
            text: tab.currentRound.name
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackE0Brush }
    }
}
