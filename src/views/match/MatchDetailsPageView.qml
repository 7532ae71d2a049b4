import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The page of one match: the teams, score and status in the header, the favourites button of the
// match (follow; the options of a followed match; unmute), refresh, and the match's tabs.
BasePageView {
    id: page
    objectName: "MatchDetailsPageView"

    readonly property MatchDetailsPageViewModel vm: dataContext as MatchDetailsPageViewModel
    // The page's event row; null until the match has loaded.
    readonly property var eventRow: vm && vm.Event !== undefined ? vm.Event : null
    readonly property color headerColor: Constants.QorvalynxGreenCBrush
    titleBarBackground: headerColor
    titleBarForeground: Constants.QorvalynxWhiteBrush
    titleBarButtonBackground: headerColor
    titleBarButtonForeground: Constants.QorvalynxWhiteBrush
    // The page is named by its two sides (the window's title says them).
    title: eventRow && ViewStrings.texts ? String(ViewStrings.texts.AccessibleMatchTitle).replace("%1", text(eventRow.HomeTeamName)).replace("%2", text(eventRow.AwayTeamName)) : ""

    function text(value) { return value === undefined || value === null ? "" : String(value) }

    // The second state of the favourites button (a followed match): the favourites options of the
    // match in a flyout to the left of the button, the same menu the event rows offer. The flyout
    // shown, or null when nothing was opened.
    function favoritesButton_OnState2Tap(sender) {
        if (sender !== favoritesButton || !eventRow)
            return null
        return EventTemplates.OpenFavoritesOptions(sender, eventRow)
    }

    // What a screen reader says for the favourites button in each of its states.
    function favoritesButtonName(state) {
        var texts = ViewStrings.texts
        if (!texts)
            return ""
        if (state === ThreeStateAppBarButton.State2)
            return texts.AccessibleFollowedMatchOptions
        if (state === ThreeStateAppBarButton.State3)
            return texts.AccessibleUnmuteMatch
        return texts.AccessibleFollowMatch
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    Rectangle {
        id: header
        objectName: "MatchHeader"
        width: parent.width
        height: 96
        color: page.headerColor

        TextBlock {
            id: homeName
            objectName: "HomeTeamName"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: score.left
            anchors.rightMargin: 12
            anchors.verticalCenter: score.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: page.eventRow ? page.text(page.eventRow.HomeTeamName) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Constants.QorvalynxWhiteBrush
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        Column {
            id: score
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -commands.width / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            TextBlock {
                objectName: "Score"
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.eventRow ? page.text(page.eventRow.HomeScore) + " - " + page.text(page.eventRow.AwayScore) : ""
                textFormat: Text.PlainText
                color: Constants.QorvalynxWhiteBrush
                font.pixelSize: 26
                font.weight: Font.Bold
            }
            // A live football match's clock runs to the second while the page is shown.
            Timer {
                interval: 1000
                repeat: true
                running: page.visible && page.eventRow !== null
                onTriggered: page.eventRow.UpdateStatusTime()
            }
            TextBlock {
                objectName: "Status"
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.eventRow ? [page.text(page.eventRow.UpperStatus), page.text(page.eventRow.LowerStatus)].filter(function(part) { return part.length > 0 }).join("  ") : ""
                textFormat: Text.PlainText
                color: Constants.QorvalynxWhiteBrush
                opacity: 0.92
                font.pixelSize: 12
            }
        }
        TextBlock {
            id: awayName
            objectName: "AwayTeamName"
            anchors.left: score.right
            anchors.leftMargin: 12
            anchors.right: commands.left
            anchors.rightMargin: 12
            anchors.verticalCenter: score.verticalCenter
            text: page.eventRow ? page.text(page.eventRow.AwayTeamName) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Constants.QorvalynxWhiteBrush
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }

        // The page's commands, right to left: share, refresh, the favourites button. Placed by
        // anchors: a row does not see the size the favourites button takes from its template.
        Item {
            id: commands
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: (favoritesButton.visible ? favoritesButton.width : 0) + refreshButton.width + shareButton.width
            height: Math.max(favoritesButton.height, refreshButton.height, shareButton.height)

            ThreeStateAppBarButton {
                id: favoritesButton
                objectName: "FavoritesButton"
                anchors.right: refreshButton.left
                anchors.verticalCenter: parent.verticalCenter
                visible: page.eventRow !== null
                currentState: page.eventRow && page.eventRow.FavoritesButtonState !== undefined ? page.eventRow.FavoritesButtonState : ThreeStateAppBarButton.State1
                state1Command: page.eventRow?.FollowCommand ?? null
                state3Command: page.eventRow?.UnmuteCommand ?? null
                state1Content: "\u2606"
                state2Content: "\u2605"
                state3Content: "\u2605"
                state1Label: ViewStrings.texts?.FOLLOW ?? ""
                state2Label: ViewStrings.texts?.FOLLOWING ?? ""
                state3Label: ViewStrings.texts?.FOLLOWING ?? ""
                onState2Tap: page.favoritesButton_OnState2Tap(favoritesButton)
                Accessible.role: Accessible.Button
                Accessible.name: page.favoritesButtonName(currentState)
            }
            BarButton {
                id: refreshButton
                objectName: "RefreshButton"
                Accessible.role: Accessible.Button
                anchors.right: shareButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: "\u21BB"
                font.pixelSize: 20
                palette.buttonText: Constants.QorvalynxWhiteBrush
                enabled: page.vm && page.vm.RefreshCurrentItemCommand ? true : false
                onClicked: page.vm.RefreshCurrentItemCommand.Execute(null)
                Accessible.name: ViewStrings.texts?.AccessibleRefresh ?? ""
            }
            // Shares what the tab being shown shares (the page passes it on to its active tab).
            ShareButton {
                id: shareButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                command: page.vm?.ShareCommand ?? null
                glyphColor: Constants.QorvalynxWhiteBrush
            }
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
