import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The page of one competition: its name and season in a header of the competition's colour, and its tabs.
BasePageView {
    id: page
    objectName: "LeagueDetailsPageView"

    readonly property LeagueDetailsPageViewModel vm: dataContext as LeagueDetailsPageViewModel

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
        title: page.vm?.Title ?? ""
        imageSource: ""

        // The chosen season; a press offers the competition's other seasons.
        CustomButton {
            id: seasonButton
            objectName: "SeasonButton"
            readonly property string seasonName: page.vm && page.vm.CurrentSeason && page.vm.CurrentSeason.Name
                                                 ? page.vm.CurrentSeason.Name : ""
            visible: seasonName.length > 0
            height: 36
            flat: true
            cornerRadius: 4
            leftPadding: 10
            rightPadding: 10
            font.pixelSize: 13
            text: seasonName + "  \u25BE"
            // On the competition's colour: in its own text colour where that reads, else light or dark.
            foregroundColor: Bind.readable(page.headerForeground, page.headerColor)
            pointerOverBackground: Qt.rgba(1, 1, 1, 0.15)
            pressedBackground: Qt.rgba(1, 1, 1, 0.25)
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: ViewStrings.texts?.AccessibleChooseSeason ?? ""
            Accessible.description: seasonName
            onClicked: {
                // Under the button, in the window the page is shown in now.
                seasonFlyout.parent = seasonButton
                seasonFlyout.open()
            }
        }
        ShareButton {
            command: page.vm?.ShareCommand ?? null
            glyphColor: page.headerForeground
        }
    }

    SeasonSelecFlyout {
        id: seasonFlyout
        x: parent ? parent.width - width : 0
        y: parent ? parent.height + 4 : 0
        seasons: page.vm?.Seasons ?? null
        currentSeason: page.vm?.CurrentSeason ?? null
        seasonSelectedCommand: page.vm?.SeasonSelectedCommand ?? null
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
