import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The page of one player: the name and picture in the header, and the player's tabs.
BasePageView {
    id: page
    objectName: "PlayerDetailsPageView"

    readonly property PlayerDetailsPageViewModel vm: dataContext as PlayerDetailsPageViewModel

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
        title: page.vm?.PlayerName ?? ""
        subtitle: ""
        imageSource: page.vm?.PlayerImageUri ?? ""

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
