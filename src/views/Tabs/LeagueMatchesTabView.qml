import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The matches of a competition's season by round: round headers, competition headers and match
// rows, with the follow control of the competition on top.
BaseTabView {
    id: tab
    objectName: "LeagueMatchesTabView"
    readonly property QtObject vm: dataContext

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
            isFollowing: tab.vm && tab.vm.Tournament ? tab.vm.Tournament.IsFollowing : false
            followCommand: tab.vm && tab.vm.Tournament ? tab.vm.Tournament.FollowCommand : null
            unfollowCommand: tab.vm && tab.vm.Tournament ? tab.vm.Tournament.UnfollowCommand : null
        }
    }

    TemplateSelectionModel {
        id: rows
        source: tab.vm ? tab.vm.Items : null
        selector: LeagueMatchesTabTemplateSelector {
            objectName: "LeagueMatchesTabTemplateSelector"
            eventTemplateSelector: EventTemplateSelector { }
        }
    }

    CustomListView {
        objectName: "ListView"
        y: followBar.height
        width: parent.width
        height: parent.height - y
        itemsSource: rows
        itemClickCommand: tab.vm ? tab.vm.ItemSelectedCommand : null
        delegate: DelegateChooser {
            role: "templateName"
            DelegateChoice {
                roleValue: "FootballEventTemplate"
                FootballEventTemplate { objectName: "FootballEventTemplate"; required property var model; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item }
            }
            DelegateChoice {
                roleValue: "EventTemplate"
                EventTemplate { objectName: "EventTemplate"; required property var model; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item }
            }
            DelegateChoice {
                roleValue: "TournamentTemplate"
                TournamentTemplate { objectName: "TournamentTemplate"; required property var model; width: ListView.view ? ListView.view.width : implicitWidth; item: model.item }
            }
            DelegateChoice {
                roleValue: "RoundTemplate"
                Item {
                    required property var model
                    objectName: "RoundTemplate"
                    width: ListView.view ? ListView.view.width : 360
                    height: 36
                    Text {
                        objectName: "RoundName"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 13
                        font.bold: true
                        color: Constants.QorvalynxBlack40Brush
                        textFormat: Text.PlainText
                        text: model.item && model.item.RoundName ? model.item.RoundName : ""
                    }
                }
            }
        }
    }
}
