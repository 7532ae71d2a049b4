import QtQuick
import Qorvalynx.Controls

// A clickable area that is not a button (a row's or a picture's): a left click inside it, and
// assistive technology's press action on the item it answers for (its parent unless set; the
// item that carries the accessible role and name), raise activated.
MouseArea {
    id: area
    property Item actionItem: parent
    signal activated()
    acceptedButtons: Qt.LeftButton
    onClicked: area.activated()
    readonly property PressAction pressAction: PressAction {
        target: area.actionItem
        onTriggered: area.activated()
    }
}
