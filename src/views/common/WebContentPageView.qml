import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// A page of web content: the desktop has no web view, so the address opens in the system browser when the page is first shown, and again from the page's button.
BasePageView {
    id: page
    objectName: "WebContentPageView"

    readonly property WebContentPageViewModel vm: dataContext as WebContentPageViewModel
    readonly property string address: vm?.SourceUri?.toString() ?? ""
    property bool opened: false

    titleBarBackground: Constants.QorvalynxGreenCBrush
    titleBarForeground: Constants.QorvalynxWhiteBrush

    function openInBrowser() {
        if (vm && vm.OpenInBrowser !== undefined && address.length > 0) {
            opened = true
            vm.OpenInBrowser()
        }
    }

    onAddressChanged: if (!opened && visible) openInBrowser()
    Component.onCompleted: page.NavigatedTo.connect(function() { if (!opened) openInBrowser() })

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    PageHeader {
        id: header
        width: parent.width
        title: page.address
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        BusyIndicator {
            id: loadingProgressBar
            objectName: "LoadingProgressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            running: page.address.length === 0
            visible: running
        }
        TextBlock {
            objectName: "AddressText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: page.address
            textFormat: Text.PlainText
            color: Constants.QorvalynxGray3Brush
            font.pixelSize: 14
        }
        PlainButton {
            objectName: "OpenInBrowserButton"
            Accessible.role: Accessible.Button
            Accessible.name: text
            anchors.horizontalCenter: parent.horizontalCenter
            text: (ViewStrings.texts?.WebContentViewOpenInBrowser ?? "")
            enabled: page.address.length > 0
            onClicked: page.openInBrowser()
        }
    }
}
