import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The settings: general settings, notifications and the about tab.
BasePageView {
    id: page
    objectName: "SettingsPageView"

    readonly property SettingsPageViewModel vm: dataContext as SettingsPageViewModel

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
        title: ViewStrings.texts?.SettingsPageViewSettings ?? ""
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
