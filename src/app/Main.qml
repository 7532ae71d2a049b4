import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

Window {
    id: window
    width: 1100
    height: 760
    // Shown by the host once the home page is in place.
    visible: false
    // The window is named by the page it shows, then the program ("Settings – Qorvalynx"); a page
    // without a title of its own (the home page) by the program alone.
    readonly property string pageTitle: frame.currentPageContent ? frame.currentPageContent.title : ""
    title: pageTitle.length > 0 && ViewStrings.texts ? String(ViewStrings.texts.WindowTitleOfPage).replace("%1", pageTitle) : "Qorvalynx"
    color: "#1f2330"

    // The window's own back button, shown while the page host can go back.
    Rectangle {
        id: chrome
        anchors.left: parent.left
        anchors.right: parent.right
        height: NavigationChrome.appViewBackButtonVisible ? 40 : 0
        visible: height > 0
        color: TitleBar.backgroundColor.valid ? TitleBar.backgroundColor : "#2b3142"
        // The arrow in the band's own foreground colour where it reads, else light or dark, whichever reads.
        readonly property color arrowColor: Bind.readable(TitleBar.buttonForegroundColor, color)
        BarButton {
            Accessible.role: Accessible.Button
            Accessible.name: ViewStrings.texts ? ViewStrings.texts.AccessibleBack : ""
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2190"
            font.pixelSize: 20
            palette.buttonText: chrome.arrowColor
            onClicked: NavigationChrome.RequestBack()
            // Gone with the last page to go back to: the keyboard goes on from the page shown.
            onVisibleChanged: if (!visible && activeFocus) frame.forceActiveFocus()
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

    // The focus goes back to the page host when the item that had it went with its page, so that
    // Tab starts again from the top of the page shown.
    function restoreFocus() {
        if (window.activeFocusItem && window.activeFocusItem !== window.contentItem)
            return
        frame.forceActiveFocus()
        // The window's root item does not pass Tab on: the focus waits on the page host's side.
        if (window.activeFocusItem !== frame) {
            var first = window.contentItem.nextItemInFocusChain(true)
            if (first)
                first.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    onActiveFocusItemChanged: Qt.callLater(restoreFocus)
}
