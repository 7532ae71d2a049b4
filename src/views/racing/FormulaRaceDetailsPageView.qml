import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// One motor race: its name and dates in the header, its details and results tabs.
BasePageView {
    id: page
    objectName: "FormulaRaceDetailsPageView"

    readonly property FormulaRaceDetailsPageViewModel vm: dataContext as FormulaRaceDetailsPageViewModel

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
        title: page.vm && page.vm.Race && page.vm.Race.Name ? page.vm.Race.Name : ""
        subtitle: page.vm && page.vm.Race && page.vm.Race.RaceDatePeriod ? page.vm.Race.RaceDatePeriod : ""
        imageSource: ""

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
