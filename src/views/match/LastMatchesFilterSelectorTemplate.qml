import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The two filters above one side's last matches: only that side's home (or away) matches, and
// only matches of this competition.
Item {
    id: root
    property LastMatchesFilterSelectorViewModel item: null
    readonly property bool hasItem: item !== null && item !== undefined

    implicitHeight: 44
    width: ListView.view ? ListView.view.width : implicitWidth

    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        CustomCheckBox {
            objectName: "TypeFilterCheckBox"
            Accessible.role: Accessible.CheckBox
            Accessible.name: text
            Accessible.checkable: true
            Accessible.checked: checked
            text: root.hasItem && root.item.TypeFilterText ? root.item.TypeFilterText : ""
            checked: root.hasItem && root.item.IsTypeFilterChecked
            onToggled: if (root.hasItem) root.item.IsTypeFilterChecked = checked
        }
        CustomCheckBox {
            objectName: "ThisTournamentFilterCheckBox"
            Accessible.role: Accessible.CheckBox
            Accessible.name: text
            Accessible.checkable: true
            Accessible.checked: checked
            text: root.hasItem && root.item.ThisTournamentFilterText ? root.item.ThisTournamentFilterText : ""
            checked: root.hasItem && root.item.IsThisTournamentFilterChecked
            onToggled: if (root.hasItem) root.item.IsThisTournamentFilterChecked = checked
        }
    }
}
