import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views

Window {
    id: window
    width: 1100
    height: 760
    visible: true
    title: "Qorvalynx"
    color: "#1f2330"

    // The window's own back button, shown while the page host can go back.
    Rectangle {
        id: chrome
        anchors.left: parent.left
        anchors.right: parent.right
        height: NavigationChrome.appViewBackButtonVisible ? 40 : 0
        visible: height > 0
        color: TitleBar.backgroundColor.valid ? TitleBar.backgroundColor : "#2b3142"
        // The arrow in the band's own foreground colour, else light on a dark band and dark on a light one.
        readonly property color arrowColor: TitleBar.buttonForegroundColor.valid
                                            && Math.abs(luminance(TitleBar.buttonForegroundColor) - luminance(color)) > 0.4
                                            ? TitleBar.buttonForegroundColor
                                            : luminance(color) < 0.45 ? "#FFFFFF" : "#202020"
        function luminance(c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b }
        ToolButton {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2190"
            font.pixelSize: 20
            palette.buttonText: chrome.arrowColor
            onClicked: NavigationChrome.RequestBack()
        }
    }

    CustomFrame {
        id: frame
        objectName: "RootFrame"
        anchors.top: chrome.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pageAnimation: ScalePageAnimation { duration: 120 }
        focus: true
    }
}
