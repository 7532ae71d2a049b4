import QtQuick
import Qorvalynx.Resources

// The mark of the side that went through on aggregate: a small green chevron.
Item {
    width: visible ? 12 : 0
    height: 12
    Text {
        anchors.centerIn: parent
        text: "\u25B2"
        font.pixelSize: 9
        color: Constants.QorvalynxGreenCBrush
    }
}
