import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The mark of a match with video highlights: a play sign in a rounded box.
Rectangle {
    width: 14
    height: visible ? 11 : 0
    radius: 2
    color: Constants.QorvalynxBlack40Brush
    TextBlock {
        anchors.centerIn: parent
        text: "\u25B6"
        font.pixelSize: 7
        color: "white"
    }
}
