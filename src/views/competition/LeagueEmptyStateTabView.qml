import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// A competition whose chosen season has nothing to show.
BaseTabView {
    id: tab
    objectName: "LeagueEmptyStateTabView"

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }
    Column {
        anchors.centerIn: parent
        spacing: 8
        // Only once the service has said that there is nothing (not while the page loads).
        visible: (tab.dataContext as BaseTabViewModel)?.LoadState === BaseTabViewModel.Empty
        TextBlock {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 40
            color: Constants.QorvalynxBlackE0Brush
            text: "\u2014"
        }
        TextBlock {
            objectName: "EmptyStateText"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 15
            color: Constants.QorvalynxBlack80Brush
            textFormat: Text.PlainText
            text: (ViewStrings.texts?.LeagueDetailsNoDetailsForSeason ?? "")
        }
    }
}
