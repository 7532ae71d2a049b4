import QtQuick
import Qorvalynx.Resources

// The mark of a match with statistics: three small bars.
Item {
    width: 14
    height: visible ? 12 : 0
    Row {
        anchors.bottom: parent.bottom
        spacing: 2
        Repeater {
            model: [6, 12, 9]
            Rectangle {
                width: 3
                height: modelData
                anchors.bottom: parent.bottom
                color: Constants.QorvalynxBlack40Brush
            }
        }
    }
}
