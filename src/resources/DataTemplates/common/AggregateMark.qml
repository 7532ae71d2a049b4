import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The mark of the side that went through on aggregate: a small green chevron.
Item {
    width: visible ? 12 : 0
    height: 12
    TextBlock {
        anchors.centerIn: parent
        text: "\u25B2"
        font.pixelSize: 9
        color: Constants.QorvalynxGreenCBrush
    }
}
