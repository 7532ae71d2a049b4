import QtQuick
import Qorvalynx.Controls

// A tap handler for a clickable item that is not a button (a row, a card, a picture): a tap on
// its parent, and assistive technology's press action on the item it answers for (the parent
// unless set; the item that carries the accessible role and name), raise activated.
TapHandler {
    id: handler
    property Item actionItem: handler.parent
    signal activated()
    onTapped: handler.activated()
    readonly property PressAction pressAction: PressAction {
        target: handler.actionItem
        onTriggered: handler.activated()
    }
}
