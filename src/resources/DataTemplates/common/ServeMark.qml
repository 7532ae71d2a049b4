import QtQuick
import Qorvalynx.Resources

// The side serving: a small ball.
Rectangle {
    width: 8
    height: 8
    radius: 4
    color: Constants.QorvalynxGreenCBrush
}
