import QtQuick
import Qorvalynx.Controls
import QtQuick.Controls
import Qorvalynx.Resources

// Covers a sign-in tab while a sign-in runs: the spinning ring and the client's state text.
Rectangle {
    id: overlay
    objectName: "LoginStatusGrid"

    property var client: null
    readonly property alias progressRing: ring

    color: "#E6FFFFFF"
    visible: client?.IsLoggingIn === true

    // Swallows clicks on the fields below while signing in.
    MouseArea { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 12
        BusyIndicator {
            id: ring
            objectName: "LoadingProgressRing"
            anchors.horizontalCenter: parent.horizontalCenter
            running: overlay.visible
        }
        TextBlock {
            objectName: "LoginStateText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: overlay.client?.CurrentLoginState ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: Constants.QorvalynxBlack40Brush
        }
    }
}
