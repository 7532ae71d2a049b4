import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// What a web-content tab shows on the desktop, where no web engine is built in: the tab's title,
// the address it stands for and a button that opens that address in the system's browser through
// the view model. "WebView" keeps the rule of the embedded page: it stays on the view model's
// address, and every other address it is asked to go to opens in the browser instead.
Item {
    id: panel

    property var dataContext: null
    readonly property alias webView: webView
    readonly property string address: String(dataContext?.SourceUri ?? "")

    function runCommand(command) {
        if (command && command.CanExecute(null))
            command.Execute(null)
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    // Stand-in for the embedded page: the address it shows and the navigation rule.
    Item {
        id: webView
        objectName: "WebView"
        anchors.fill: parent
        property url source: panel.address
        property url currentAddress: ""

        // A top-level navigation; whether it went ahead (else the browser got the address).
        function navigate(target) {
            if (EditorTabs.webViewNavigationStarting(panel.dataContext, target))
                return false
            currentAddress = target
            return true
        }
        // Navigations inside frames of the page are not checked.
        function navigateFrame(target) {
            return !EditorTabs.webViewFrameNavigationStarting(panel.dataContext, target)
        }
        onSourceChanged: if (String(source) !== "") navigate(source)
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 14

        TextBlock {
            objectName: "TitleText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: panel.dataContext?.Header ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 22
            font.bold: true
            color: Constants.QorvalynxBlackBrush
        }
        TextBlock {
            objectName: "MessageText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ViewStrings.texts.WebContentViewShownInBrowser
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: Constants.QorvalynxBlack40Brush
        }
        TextBlock {
            objectName: "AddressText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panel.address
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: 13
            color: Constants.QorvalynxBlueCBrush
        }
        CustomButton {
            objectName: "OpenInBrowserButton"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: panel.address !== ""
            text: ViewStrings.texts.WebContentViewOpenInBrowser
            cornerRadius: 4
            backgroundColor: Constants.QorvalynxGreenCBrush
            pointerOverBackground: Constants.QorvalynxGreenBBrush
            pressedBackground: Constants.QorvalynxGreenABrush
            disabledBackground: Constants.QorvalynxGray2Brush
            foregroundColor: Constants.QorvalynxWhiteBrush
            padding: 10
            onClicked: panel.runCommand(panel.dataContext?.OpenInBrowserCommand ?? null)
        }
    }

    BusyIndicator {
        objectName: "LoadingProgressBar"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 24
        // Nothing loads in place on the desktop.
        running: false
        visible: running
    }
}
