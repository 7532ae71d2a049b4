import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The standings of a competition, a team or a match: the choosers of the table (the team's
// competitions, all / home / away, full or short columns, follow), then the tables as one list.
// A narrow window shows the switching header and rows; a wide one always every column.
BaseTabView {
    id: tab
    objectName: "StandingsTabView"
    readonly property StandingsTabViewModel vm: dataContext as StandingsTabViewModel
    readonly property bool wide: width >= 720

    // The columns of each table as wide as their widest caption or value, for both sets of columns,
    // so that a table's header and rows line up and no value writes over its neighbour. One entry
    // per list row: { full: [...], short: [...] }, shared by the rows of one table.
    property var columnWidthsByRow: []
    TextMetrics { id: cellMetrics; font.pixelSize: 13 }
    function textWidth(text) {
        cellMetrics.text = text ? String(text) : ""
        return Math.ceil(cellMetrics.advanceWidth) + 8
    }
    function widen(widths, texts) {
        if (!texts)
            return
        for (var k = 0; k < texts.length; ++k)
            widths[k] = Math.max(widths[k] || 0, tab.textWidth(texts[k]))
    }
    function computeColumnWidths() {
        var items = tab.vm?.Items ?? null
        var result = []
        var count = items?.Count ?? 0
        var table = null
        for (var i = 0; i < count; ++i) {
            var item = items.Get(i)
            if (item && item.FullTableFields !== undefined) {
                table = { full: [], short: [] }
                tab.widen(table.full, item.FullTableFields)
                tab.widen(item.FullStandingsEnabled === true ? table.full : table.short, item.TableFields)
            } else if (item && table && item.FilteredFields !== undefined) {
                tab.widen(table.full, item.Fields)
                tab.widen(table.short, item.FilteredFields)
            }
            result.push(table)
        }
        tab.columnWidthsByRow = result
    }
    function widthsOf(row) { return row >= 0 && row < columnWidthsByRow.length ? columnWidthsByRow[row] : null }
    // Measured again when the list, its rows or their values change (bindings follow the view
    // model's change notices).
    readonly property QtObject standingsItems: tab.vm?.Items ?? null
    readonly property int standingsCount: standingsItems?.Count ?? 0
    readonly property bool fullStandings: tab.vm?.IsFullStandingsEnabled === true
    onStandingsItemsChanged: Qt.callLater(tab.computeColumnWidths)
    onStandingsCountChanged: Qt.callLater(tab.computeColumnWidths)
    onFullStandingsChanged: Qt.callLater(tab.computeColumnWidths)
    Connections {
        target: tab.standingsItems
        function onDataChanged() { Qt.callLater(tab.computeColumnWidths) }
    }
    Component.onCompleted: Qt.callLater(tab.computeColumnWidths)

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    Column {
        id: choosers
        width: parent.width
        padding: 8
        spacing: 6

        Row {
            spacing: 8
            CustomComboBox {
                id: tournamentPicker
                objectName: "TeamTournamentsPicker"
                Accessible.role: Accessible.ComboBox
                Accessible.name: ViewStrings.texts?.AccessibleChooseCompetition ?? ""
                Accessible.description: displayText
                visible: tab.vm?.TeamTournaments?.length > 1
                width: 240
                model: tab.vm?.TeamTournaments ?? []
                textRole: "Name"
                currentIndex: {
                    if (!tab.vm || !tab.vm.CurrentTournament)
                        return -1
                    return tab.vm.TeamTournaments.indexOf(tab.vm.CurrentTournament)
                }
                onActivated: function(index) {
                    if (tab.vm && index >= 0)
                        tab.vm.TournamentChangedCommand.Execute(tab.vm.TeamTournaments[index])
                }
            }
            FollowView {
                objectName: "FollowView"
                visible: tab.vm && tab.vm.Tournament ? Bind.visible(tab.vm.FollowViewVisibility) : false
                isFollowing: tab.vm?.Tournament?.IsFollowing ?? false
                followCommand: tab.vm?.Tournament?.FollowCommand ?? null
                unfollowCommand: tab.vm?.Tournament?.UnfollowCommand ?? null
            }
        }
        Row {
            spacing: 4
            Row {
                objectName: "HomeAwayPicker"
                spacing: 4
                visible: tab.vm ? Bind.visible(tab.vm.HomeAwayPickerVisibility) : false
                Repeater {
                    readonly property var texts: ViewStrings.texts
                    model: [
                        { name: "ShowAllStandingsButton", label: texts?.ALL ?? "", selected: "ShowAllStandings", command: "ShowAllStandingsCommand" },
                        { name: "ShowHomeStandingsButton", label: texts?.MatchesViewHome ?? "", selected: "ShowHomeStandings", command: "ShowHomeStandingsCommand" },
                        { name: "ShowAwayStandingsButton", label: texts?.MatchesViewAway ?? "", selected: "ShowAwayStandings", command: "ShowAwayStandingsCommand" }
                    ]
                    CustomButton {
                        required property var modelData
                        objectName: modelData.name
                        text: ViewStrings.texts ? ViewStrings.texts[modelData.label] : ""
                        cornerRadius: 14
                        readonly property bool isSelected: tab.vm ? tab.vm[modelData.selected] === true : false
                        backgroundColor: isSelected ? Constants.QorvalynxGreenCBrush : Constants.QorvalynxBlackF0Brush
                        foregroundColor: isSelected ? Constants.QorvalynxWhiteBrush : Constants.QorvalynxBlackBrush
                        onClicked: if (tab.vm) tab.vm[modelData.command].Execute(null)
                    }
                }
            }
            CustomSwitch {
                objectName: "FullStandingsSwitch"
                Accessible.role: Accessible.CheckBox
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                visible: !tab.wide
                text: ViewStrings.texts?.StandingsFullTable ?? ""
                checked: tab.vm?.IsFullStandingsEnabled ?? false
                onToggled: if (tab.vm) tab.vm.IsFullStandingsEnabled = checked
            }
        }
    }

    CustomListView {
        id: standingsList
        objectName: "StandingsListView"
        y: choosers.height
        width: parent.width
        height: parent.height - y
        itemsSource: tab.vm?.Items ?? null
        rowKindOf: RowKindOf.Standings
        itemClickCommand: tab.vm?.ItemSelectedCommand ?? null
        delegate: tab.wide ? wideSelector : narrowSelector
    }

    DelegateChooser {
        id: narrowSelector
        objectName: "StandingsRowChooser"
        role: "rowKind"
        DelegateChoice {
            roleValue: StandingsRowKind.TableHeader
            StandingsHeaderTemplate { required property var model; required property int index; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item; columnWidths: tab.widthsOf(index) }
        }
        DelegateChoice {
            roleValue: StandingsRowKind.TableRow
            StandingsRowTemplate {
                required property var model
                required property int index
                width: ListView.view ? ListView.view.width : implicitWidth
                item: model.item
                columnWidths: tab.widthsOf(index)
                containerStyleSelector: ItemContainerStyles.standingsRows
                // The match's and the page's own teams stand out; a row that opens its team shows the
                // pointer over it and a press.
                Rectangle {
                    z: -1; anchors.fill: parent
                    color: Bind.background(parent.containerStyle, rowHover.hovered, rowPress.active, model.item ? Bind.color(model.item.Background) : "transparent")
                    HoverHandler { id: rowHover }
                    PointHandler { id: rowPress }
                }
            }
        }
        DelegateChoice {
            roleValue: StandingsRowKind.TableDescription
            StandingsDescriptionTemplate { required property var model; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item }
        }
        DelegateChoice { delegate: infoRow }
    }
    DelegateChooser {
        id: wideSelector
        objectName: "StandingsWideRowChooser"
        role: "rowKind"
        DelegateChoice {
            roleValue: StandingsRowKind.TableHeader
            FullStandingsHeaderTemplate { required property var model; required property int index; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item; columnWidths: tab.widthsOf(index) }
        }
        DelegateChoice {
            roleValue: StandingsRowKind.TableRow
            FullStandingsRowTemplate {
                required property var model
                required property int index
                width: ListView.view ? ListView.view.width : implicitWidth
                item: model.item
                columnWidths: tab.widthsOf(index)
                containerStyleSelector: ItemContainerStyles.standingsRows
                // The match's and the page's own teams stand out; a row that opens its team shows the
                // pointer over it and a press.
                Rectangle {
                    z: -1; anchors.fill: parent
                    color: Bind.background(parent.containerStyle, wideRowHover.hovered, wideRowPress.active, model.item ? Bind.color(model.item.Background) : "transparent")
                    HoverHandler { id: wideRowHover }
                    PointHandler { id: wideRowPress }
                }
            }
        }
        DelegateChoice {
            roleValue: StandingsRowKind.TableDescription
            StandingsDescriptionTemplate { required property var model; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item }
        }
        DelegateChoice { delegate: infoRow }
    }
    // The colour legend and the tie-breaking rules under a table.
    Component {
        id: infoRow
        InfoItemTemplate {
            required property var model
            objectName: "InfoItemRow"
            width: ListView.view ? ListView.view.width : implicitWidth
            item: model.item
        }
    }
}
