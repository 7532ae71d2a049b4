import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The player's matches: competition headers and match rows with the player's rating.
BaseTabView {
    id: tab
    objectName: "PlayerMatchesTabView"
    readonly property PlayerMatchesTabViewModel vm: dataContext

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxBlackF0Brush
    }

    TemplateSelectionModel {
        id: rows
        source: tab.vm ? tab.vm.Items : null
        selector: PlayerMatchesTabTemplateSelector {
            objectName: "PlayerMatchesTabTemplateSelector"
            eventTemplateSelector: EventTemplateSelector { }
        }
    }

    CustomListView {
        objectName: "ListView"
        anchors.fill: parent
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
        }
    }
}
