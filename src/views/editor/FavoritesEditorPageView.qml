import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The favourites editor: the followed teams, leagues and players in tabs, and the search button
// that finds more to follow.
BasePageView {
    id: page
    objectName: "FavoritesEditorPageView"

    readonly property FavoritesEditorPageViewModel vm: dataContext as FavoritesEditorPageViewModel

    titleBarBackground: Constants.QorvalynxGreenCBrush
    titleBarForeground: Constants.QorvalynxWhiteBrush

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    PageHeader {
        id: header
        width: parent.width
        title: page.vm && page.vm.ActiveItem && page.vm.ActiveItem.Header ? page.vm.ActiveItem.Header : ""

        BarButton {
            id: searchAppBarButton
            objectName: "SearchAppBarButton"
            Accessible.role: Accessible.Button
            text: "\u2315"
            Accessible.name: ViewStrings.texts?.SearchPageViewSearch ?? ""
            font.pixelSize: 20
            palette.buttonText: Constants.QorvalynxWhiteBrush
            enabled: page.vm && page.vm.NavigateToSearchPageCommand ? true : false
            onClicked: page.vm.NavigateToSearchPageCommand.Execute(null)
        }
    }

    PageTabsContent {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        headerBackground: Constants.QorvalynxGreenCBrush
        pageViewModel: page.vm
    }
}
