import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The rugby rankings: the page's heading and its ranking tabs.
BasePageView {
    id: page
    objectName: "RugbyRankingsPageView"

    readonly property RugbyRankingsPageViewModel vm: dataContext as RugbyRankingsPageViewModel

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
        title: page.vm?.PageHeader ?? ""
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
        // One ranking, titled by the page: no strip for its single tab.
        showHeaderForSingleItem: false
    }
}
