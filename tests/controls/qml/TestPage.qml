import QtQuick
import Qorvalynx.Controls

CustomPage {
    id: page
    property alias field: field
    Rectangle { anchors.fill: parent; color: "#ddeeff" }
    TextInput { id: field; width: 200; height: 30; text: "abc" }
}
