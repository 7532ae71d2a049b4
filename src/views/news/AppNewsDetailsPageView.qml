import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// A page with one tab: the tab's heading above it.
BasePageView {
    id: page
    objectName: "AppNewsDetailsPageView"

    readonly property AppNewsDetailsPageViewModel vm: dataContext as AppNewsDetailsPageViewModel

    // The colour of a view model's brush, or the fallback when there is none.
    function brushColor(brush, fallback) {
        return brush && brush.Color && brush.Color.valid ? brush.Color : fallback
    }
    readonly property color headerColor: Constants.QorvalynxGreenCBrush
    readonly property color headerForeground: Constants.QorvalynxWhiteBrush

    titleBarBackground: headerColor
    titleBarForeground: headerForeground
    titleBarButtonBackground: headerColor
    titleBarButtonForeground: headerForeground

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    PageHeader {
        id: header
        width: parent.width
        color: page.headerColor
        foreground: page.headerForeground
        title: page.vm && page.vm.ActiveItem && page.vm.ActiveItem.Header ? page.vm.ActiveItem.Header : ""
        subtitle: ""
        imageSource: ""
    }

    PageTabsContent {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        headerBackground: page.headerColor
        pageViewModel: page.vm
    }
}
