import QtQuick
import Qorvalynx.Resources

// The side batting in a cricket match: a small bat.
Rectangle {
    width: 4
    height: 12
    radius: 1
    rotation: 30
    color: Constants.QorvalynxBlack80Brush
}
