import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The page of one team: its name and logo in a header of the team's colours, and its tabs.
BasePageView {
    id: page
    objectName: "TeamDetailsPageView"

    readonly property TeamDetailsPageViewModel vm: dataContext as TeamDetailsPageViewModel

    // The colour of a view model's brush, or the fallback when there is none.
    function brushColor(brush, fallback) {
        return brush && brush.Color && brush.Color.valid ? brush.Color : fallback
    }
    readonly property color headerColor: page.brushColor(page.vm?.HeaderBackground ?? null, Constants.QorvalynxGreenCBrush)
    readonly property color headerForeground: page.brushColor(page.vm?.HeaderForeground ?? null, Constants.QorvalynxWhiteBrush)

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
        title: page.vm && page.vm.Team && page.vm.Team.Name ? page.vm.Team.Name : ""
        subtitle: page.vm && page.vm.Team && page.vm.Team.Country ? page.vm.Team.Country : ""
        imageSource: page.vm && page.vm.Team && page.vm.Team.ImageUri ? page.vm.Team.ImageUri : ""

        ShareButton {
            command: page.vm?.ShareCommand ?? null
            glyphColor: page.headerForeground
        }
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
