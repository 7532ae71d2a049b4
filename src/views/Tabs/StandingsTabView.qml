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
    readonly property QtObject vm: dataContext
    readonly property bool wide: width >= 720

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
            ComboBox {
                id: tournamentPicker
                objectName: "TeamTournamentsPicker"
                visible: tab.vm ? tab.vm.TeamTournaments.length > 1 : false
                width: 240
                model: tab.vm ? tab.vm.TeamTournaments : []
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
                isFollowing: tab.vm && tab.vm.Tournament ? tab.vm.Tournament.IsFollowing : false
                followCommand: tab.vm && tab.vm.Tournament ? tab.vm.Tournament.FollowCommand : null
                unfollowCommand: tab.vm && tab.vm.Tournament ? tab.vm.Tournament.UnfollowCommand : null
            }
        }
        Row {
            spacing: 4
            Row {
                objectName: "HomeAwayPicker"
                spacing: 4
                visible: tab.vm ? Bind.visible(tab.vm.HomeAwayPickerVisibility) : false
                Repeater {
                    model: [
                        { name: "ShowAllStandingsButton", label: "StandingsViewAll", selected: "ShowAllStandings", command: "ShowAllStandingsCommand" },
                        { name: "ShowHomeStandingsButton", label: "StandingsViewHome", selected: "ShowHomeStandings", command: "ShowHomeStandingsCommand" },
                        { name: "ShowAwayStandingsButton", label: "StandingsViewAway", selected: "ShowAwayStandings", command: "ShowAwayStandingsCommand" }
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
            Switch {
                objectName: "FullStandingsSwitch"
                visible: !tab.wide
                text: (ViewStrings.texts ? ViewStrings.texts.StandingsViewFullTable : "")
                checked: tab.vm ? tab.vm.IsFullStandingsEnabled : false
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
        itemsSource: tab.vm ? tab.vm.Items : null
        itemClickCommand: tab.vm ? tab.vm.ItemSelectedCommand : null
        delegate: tab.wide ? wideSelector : narrowSelector
    }

    DelegateChooser {
        id: narrowSelector
        objectName: "StandingsTabTemplateSelector"
        role: "typeName"
        DelegateChoice {
            roleValue: "TournamentTableHeaderViewModel"
            StandingsHeaderTemplate { required property var model; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item }
        }
        DelegateChoice {
            roleValue: "TournamentTableRowViewModel"
            StandingsRowTemplate {
                required property var model
                width: ListView.view ? ListView.view.width : implicitWidth
                item: model.item
                // The match's and the page's own teams stand out.
                Rectangle { z: -1; anchors.fill: parent; color: model.item ? Bind.color(model.item.Background) : "transparent" }
            }
        }
        DelegateChoice {
            roleValue: "TournamentDescriptionViewModel"
            StandingsDescriptionTemplate { required property var model; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item }
        }
        DelegateChoice { delegate: infoRow }
    }
    DelegateChooser {
        id: wideSelector
        objectName: "StandingsTabWideTemplateSelector"
        role: "typeName"
        DelegateChoice {
            roleValue: "TournamentTableHeaderViewModel"
            FullStandingsHeaderTemplate { required property var model; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item }
        }
        DelegateChoice {
            roleValue: "TournamentTableRowViewModel"
            FullStandingsRowTemplate {
                required property var model
                width: ListView.view ? ListView.view.width : implicitWidth
                item: model.item
                // The match's and the page's own teams stand out.
                Rectangle { z: -1; anchors.fill: parent; color: model.item ? Bind.color(model.item.Background) : "transparent" }
            }
        }
        DelegateChoice {
            roleValue: "TournamentDescriptionViewModel"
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
