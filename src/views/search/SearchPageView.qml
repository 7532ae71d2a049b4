import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The search page: the search box with its suggestions above the search results. Opened without a
// query, the page puts the focus into the box the first time it is shown.
BasePageView {
    id: page
    objectName: "SearchPageView"

    readonly property SearchPageViewModel vm: dataContext as SearchPageViewModel
    property bool _firstTimeLoaded: true

    titleBarBackground: Constants.QorvalynxGreenCBrush
    titleBarForeground: Constants.QorvalynxWhiteBrush
    titleBarButtonBackground: Constants.QorvalynxGreenCBrush
    titleBarButtonForeground: Constants.QorvalynxWhiteBrush

    function searchPageViewModel() {
        return vm && vm.OnSearchByQuery !== undefined && vm.PageHeader !== undefined ? vm : null
    }

    function isNonBlankString(value) {
        return typeof value === "string" && value.trim().length > 0
    }

    // Arrival: the chrome, then, the first time the page comes without a query, the search box.
    function handleNavigatedTo(parameter) {
        UpdateTitleBar()
        UpdateStatusBar()
        if (_firstTimeLoaded && !isNonBlankString(parameter)) {
            _firstTimeLoaded = false
            activateSearchBox()
        }
    }

    function activateSearchBox() {
        searchBox.visible = true
        searchBox.forceActiveFocus()
        searchBox.field.forceActiveFocus()
    }

    function searchAppBarButton_OnTapped() {
        activateSearchBox()
    }

    function searchBox_OnGotFocus() {
        AutoSuggestBoxExtensions.selectAll(searchBox)
    }

    function searchBox_OnLostFocus() {
        searchBox.visible = false
    }

    function searchBox_OnTextChanged(text, reason) {
        if (reason !== "UserInput")
            return
        var model = searchPageViewModel()
        if (model)
            model.OnQueryChanged(text)
    }

    function searchBox_OnQuerySubmitted(queryText, chosenSuggestion) {
        focusObject.forceActiveFocus()
        var model = searchPageViewModel()
        if (!model)
            return
        if (chosenSuggestion !== null && chosenSuggestion !== undefined)
            model.OnSearchByQuery(typeof chosenSuggestion === "string" ? chosenSuggestion : "")
        else
            model.OnSearchByQuery(queryText)
    }

    Component.onCompleted: page.NavigatedTo.connect(function(args) { handleNavigatedTo(args?.parameter ?? undefined) })

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    Item {
        id: focusObject
        objectName: "FocusObject"
        width: 0
        height: 0
    }

    PageHeader {
        id: header
        width: parent.width
        title: searchBox.visible ? "" : (page.vm?.PageHeader ?? "")

        BarButton {
            id: searchAppBarButton
            objectName: "SearchAppBarButton"
            Accessible.role: Accessible.Button
            text: "\u2315"
            Accessible.name: ViewStrings.texts?.SearchPageViewSearch ?? ""
            font.pixelSize: 20
            palette.buttonText: Constants.QorvalynxWhiteBrush
            onClicked: page.searchAppBarButton_OnTapped()
        }
    }

    SearchSuggestBox {
        id: searchBox
        visible: false
        anchors.left: header.left
        anchors.leftMargin: 16
        anchors.right: header.right
        anchors.rightMargin: 64
        anchors.verticalCenter: header.verticalCenter
        placeholderText: ViewStrings.texts?.SearchPageViewSearch ?? ""
        suggestions: page.vm?.Suggestions ?? []
        onGotFocus: page.searchBox_OnGotFocus()
        onLostFocus: page.searchBox_OnLostFocus()
        onSearchTextChanged: function(text, reason) { page.searchBox_OnTextChanged(text, reason) }
        onQuerySubmitted: function(queryText, chosenSuggestion) { page.searchBox_OnQuerySubmitted(queryText, chosenSuggestion) }
    }

    PageTabsContent {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        headerBackground: Constants.QorvalynxGreenCBrush
        showHeaderForSingleItem: false
        pageViewModel: page.vm
    }
}
