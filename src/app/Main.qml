import QtQuick
import QtQuick.Window

Window {
    id: window
    width: 480
    height: 800
    visible: true
    title: "Qorvalynx"
    color: "#1f2330"
}
