import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The three sort buttons above a box score (points, rebounds, assists); the chosen one is
// underlined and coloured. The sort state follows the item's CurrentSortType by its member name.
DataTemplate {
    id: root
    itemType: "BasketballLineupsSortSelectorViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Lineups.BasketballLineupsSortSelectorViewModel"
    readonly property BasketballLineupsSortSelectorViewModel vm: dataRoot as BasketballLineupsSortSelectorViewModel
    readonly property bool hasItem: vm !== null && vm !== undefined
    // The member name of the sort: "ByPoints", "ByAssists" or "ByRebounds" (markup reads the
    // enumeration as its number).
    readonly property string sortText: hasItem ? (["ByPoints", "ByAssists", "ByRebounds"][vm.CurrentSortType] || "") : ""

    implicitHeight: 44
    width: ListView.view ? ListView.view.width : implicitWidth

    states: [
        State { name: "ByPoints"; when: root.sortText === "ByPoints" },
        State { name: "ByRebounds"; when: root.sortText === "ByRebounds" },
        State { name: "ByAssists"; when: root.sortText === "ByAssists" }
    ]

    component SortButton: CustomButton {
        property bool selected: false
        property var command: null
        width: 44
        height: root.height
        font.pixelSize: 12
        font.weight: selected ? Font.Bold : Font.Normal
        foregroundColor: selected ? Constants.QorvalynxGreenCBrush : Constants.QorvalynxBlack80Brush
        backgroundColor: Constants.QorvalynxTransparentBrush
        onClicked: if (command) command.Execute(null)

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            visible: parent.selected
            color: Constants.QorvalynxGreenCBrush
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 16

        SortButton {
            objectName: "ByPointsButton"
            text: (ViewStrings.texts ? ViewStrings.texts.LineupsSortPointsShort : "")
            selected: root.state === "ByPoints"
            command: root.hasItem ? root.vm.ByPointsSelectedCommand : null
        }
        SortButton {
            objectName: "ByReboundsButton"
            text: (ViewStrings.texts ? ViewStrings.texts.LineupsSortReboundsShort : "")
            selected: root.state === "ByRebounds"
            command: root.hasItem ? root.vm.ByReboundsSelectedCommand : null
        }
        SortButton {
            objectName: "ByAssistsButton"
            text: (ViewStrings.texts ? ViewStrings.texts.LineupsSortAssistsShort : "")
            selected: root.state === "ByAssists"
            command: root.hasItem ? root.vm.ByAssistsSelectedCommand : null
        }
    }
}
