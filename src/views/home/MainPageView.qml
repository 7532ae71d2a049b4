import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The home page: a split view whose pane is the side menu and whose content shows the tabs of the
// current sport, with the search box. Wide windows keep the pane inline and the search box shown;
// medium windows keep a compact pane; narrow windows hide the pane behind the hamburger.
BasePageView {
    id: page
    objectName: "MainPageView"

    readonly property MainPageViewModel vm: dataContext as MainPageViewModel
    readonly property int wideWidth: 1008
    readonly property int mediumWidth: 641

    titleBarBackground: Constants.QorvalynxGreenABrush
    titleBarForeground: Constants.QorvalynxWhiteBrush
    titleBarButtonBackground: Constants.QorvalynxGreenABrush
    titleBarButtonForeground: Constants.QorvalynxWhiteBrush
    titleBarInactiveBackground: Constants.QorvalynxGreenABrush
    titleBarButtonInactiveBackground: Constants.QorvalynxGreenABrush

    // The trigger of the wide layout; code reads its active flag.
    QtObject {
        id: wideStateTrigger
        objectName: "WideStateTrigger"
        readonly property bool isActive: page.width >= page.wideWidth
    }

    StateGroup {
        id: splitViewGroup
        objectName: "SplitViewGroup"
        states: [
            State {
                id: wideState
                objectName: "Wide"
                name: "Wide"
                when: wideStateTrigger.isActive
                PropertyChanges { target: splitView; displayMode: "CompactInline" }
            },
            State {
                id: mediumState
                objectName: "Medium"
                name: "Medium"
                when: !wideStateTrigger.isActive && page.width >= page.mediumWidth
                PropertyChanges { target: splitView; displayMode: "CompactOverlay" }
            },
            State {
                id: narrowState
                objectName: "Narrow"
                name: "Narrow"
                when: page.width < page.mediumWidth
                PropertyChanges { target: splitView; displayMode: "Overlay" }
            }
        ]
    }

    StateGroup {
        id: searchBarGroup
        objectName: "SearchBarGroup"
        states: [
            State {
                id: visibleState
                objectName: "Visible"
                name: "Visible"
                when: wideStateTrigger.isActive
            },
            State {
                id: collapsedState
                objectName: "Collapsed"
                name: "Collapsed"
                when: !wideStateTrigger.isActive
            }
        ]
        onStateChanged: page.applySearchBarState()
    }

    function mainPageViewModel() {
        return vm && vm.OnSearchByQuery !== undefined && vm.TopMenuItems !== undefined ? vm : null
    }

    // Hamburger, placeholder hamburger and placeholder: open or close the pane.
    function hamburgerButton_OnTapped() {
        splitView.isPaneOpen = !splitView.isPaneOpen
    }

    // A swipe to the right over the left edge opens the pane; nothing closes it this way.
    function splitViewOpener_OnManipulationCompleted(cumulativeTranslationX) {
        if (cumulativeTranslationX > 5.0)
            splitView.isPaneOpen = true
    }

    function handleNavigatingFrom() {
        if (!wideStateTrigger.isActive)
            splitView.isPaneOpen = false
    }

    function realizeSearchBox() {
        searchBoxLoader.active = true
        return searchBoxLoader.item
    }

    // Opens the list of sports under the sport choice (made when first opened); the list has the
    // keyboard, on the sport shown.
    function openSportChoice() {
        sportSelectLoader.active = true
        sportSelectLoader.item.open()
    }

    function searchAppBarButton_OnTapped() {
        var box = realizeSearchBox()
        if (!box)
            return
        box.visible = true
        box.forceActiveFocus()
        box.field.forceActiveFocus()
    }

    function searchBox_OnGotFocus(box) {
        AutoSuggestBoxExtensions.selectAll(box)
    }

    function searchBox_OnLostFocus(box) {
        if (searchBarGroup.state !== "Visible" && box)
            box.visible = false
    }

    // Only what the user typed asks for suggestions.
    function searchBox_OnTextChanged(text, reason) {
        if (reason !== "UserInput")
            return
        var model = mainPageViewModel()
        if (model)
            model.OnQueryChanged(text)
    }

    function searchBox_OnQuerySubmitted(queryText, chosenSuggestion) {
        focusObject.forceActiveFocus()
        var model = mainPageViewModel()
        if (!model)
            return
        if (chosenSuggestion !== null && chosenSuggestion !== undefined)
            model.OnSearchByQuery(typeof chosenSuggestion === "string" ? chosenSuggestion : "")
        else
            model.OnSearchByQuery(queryText)
    }

    function applySearchBarState() {
        if (searchBarGroup.state === "Visible") {
            var box = realizeSearchBox()
            if (box)
                box.visible = true
        } else if (searchBoxLoader.item && !searchBoxLoader.item.hasFocus) {
            searchBoxLoader.item.visible = false
        }
    }

    function selectMenuEntry(entry) {
        if (!entry || !vm || !vm.ItemSelectedCommand)
            return
        vm.ItemSelectedCommand.Execute(entry)
        if (!wideStateTrigger.isActive)
            splitView.isPaneOpen = false
    }

    Component.onCompleted: {
        page.NavigatingFrom.connect(handleNavigatingFrom)
        applySearchBarState()
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    // Takes the focus away from the search box after a query was submitted.
    Item {
        id: focusObject
        objectName: "FocusObject"
        width: 0
        height: 0
        activeFocusOnTab: false
    }

    Item {
        id: splitView
        objectName: "SplitView"
        anchors.fill: parent

        property bool isPaneOpen: false
        // "Overlay", "CompactOverlay" or "CompactInline".
        property string displayMode: "Overlay"
        readonly property real openPaneLength: 272
        readonly property real compactPaneLength: 52
        readonly property bool isCompact: displayMode !== "Overlay"
        readonly property bool isInline: displayMode === "CompactInline"
        readonly property real paneWidth: isPaneOpen ? openPaneLength : (isCompact ? compactPaneLength : 0)
        readonly property real contentOffset: isInline ? paneWidth : (isCompact ? compactPaneLength : 0)

        // The keyboard and screen readers take the page in reading order, which is the order of the
        // items here: the pane's hamburger, the top bar, the pane's entries, then the tabs. The
        // pane draws over the content (z) wherever it stands in that order.

        // The pane's hamburger, at the top of the pane and only while the pane shows.
        Item {
            id: paneTop
            objectName: "SplitViewPaneTop"
            z: 3
            width: splitView.paneWidth
            height: 56
            clip: true
            visible: width > 0
            BarButton {
                id: hamburgerButton
                objectName: "HamburgerButton"
                Accessible.role: Accessible.Button
                x: 2
                y: 4
                width: 48
                height: 48
                text: "\u2630"
                Accessible.name: ViewStrings.texts?.AccessibleMenu ?? ""
                font.pixelSize: 20
                palette.buttonText: Constants.QorvalynxWhiteBrush
                onClicked: page.hamburgerButton_OnTapped()
            }
        }

        // The content's top bar.
        Item {
            id: contentArea
            objectName: "SplitViewContent"
            x: splitView.contentOffset
            width: splitView.width - x
            height: topBar.height
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

            Rectangle {
                id: topBar
                width: parent.width
                height: 56
                color: Constants.QorvalynxGreenCBrush

                Item {
                    id: placeholderContainer
                    objectName: "PlaceholderContainer"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: splitView.isCompact ? 0 : 52
                    visible: !splitView.isCompact
                    BarButton {
                        id: placeholderHamburgerButton
                        objectName: "PlaceholderHamburgerButton"
                        Accessible.role: Accessible.Button
                        anchors.centerIn: parent
                        text: "\u2630"
                        Accessible.name: ViewStrings.texts?.AccessibleMenu ?? ""
                        font.pixelSize: 20
                        palette.buttonText: Constants.QorvalynxWhiteBrush
                        onClicked: page.hamburgerButton_OnTapped()
                    }
                }

                Rectangle {
                    id: placeholder
                    objectName: "Placeholder"
                    anchors.left: placeholderContainer.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: titleColumn.implicitWidth
                    height: titleColumn.implicitHeight
                    color: "transparent"
                    visible: !(searchBoxLoader.item && searchBoxLoader.item.visible && topBar.width < 560)
                    // The title opens the menu, as the menu button does.
                    Accessible.role: Accessible.Button
                    Accessible.name: AccessibleText.of(placeholder)
                    Accessible.description: ViewStrings.texts ? ViewStrings.texts.AccessibleMenu : ""
                    Column {
                        id: titleColumn
                        TextBlock {
                            objectName: "PageTitle"
                            text: "Qorvalynx"
                            color: Constants.QorvalynxWhiteBrush
                            font.pixelSize: 20
                            font.weight: Font.DemiBold
                        }
                    }
                    ClickHandler { onActivated: page.hamburgerButton_OnTapped() }
                }

                // The sport choice: the current sport with its icon; a click opens the list of
                // every sport with its live and total counts.
                CustomToolButton {
                    id: sportChoiceButton
                    objectName: "SportChoiceButton"
                    anchors.left: placeholder.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    height: 40
                    visible: placeholder.visible
                    readonly property var sport: page.vm?.CurrentSport ?? null
                    text: sport?.Name ?? ""
                    Accessible.role: Accessible.ButtonDropDown
                    // The sport shown, then what the button does ("Football, choose sport").
                    Accessible.name: !ViewStrings.texts ? ""
                                     : text.length > 0 ? ViewStrings.texts.AccessibleSportChoice.arg(text)
                                     : ViewStrings.texts.AccessibleChooseSport
                    contentItem: Row {
                        spacing: 8
                        Image {
                            objectName: "CurrentSportImage"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            sourceSize.width: 40
                            sourceSize.height: 40
                            fillMode: Image.PreserveAspectFit
                            // Read beside the page's making: the first picture read wakes every
                            // image plugin there is, which the page's first frame need not wait for.
                            asynchronous: true
                            source: sportChoiceButton.sport ? Bind.url(sportChoiceButton.sport.SportImageUri) : ""
                        }
                        TextBlock {
                            objectName: "CurrentSportName"
                            anchors.verticalCenter: parent.verticalCenter
                            text: sportChoiceButton.text
                            textFormat: Text.PlainText
                            color: Constants.QorvalynxWhiteBrush
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                        }
                        TextBlock {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\u25BE"
                            color: Constants.QorvalynxWhiteBrush
                            font.pixelSize: 13
                            Accessible.ignored: true
                        }
                    }
                    background: Rectangle {
                        radius: 4
                        color: sportChoiceButton.down ? Qt.rgba(0, 0, 0, 0.3)
                             : sportChoiceButton.hovered || (sportSelectLoader.item && sportSelectLoader.item.opened) ? Qt.rgba(0, 0, 0, 0.2) : "transparent"
                    }
                    onClicked: page.openSportChoice()
                }

                Loader {
                    id: sportSelectLoader
                    active: false
                    sourceComponent: SportSelectFlyout {
                        dataContext: page.vm
                        opener: sportChoiceButton
                        x: sportChoiceButton.x
                        y: topBar.height - 4
                    }
                }

                Loader {
                    id: searchBoxLoader
                    anchors.right: searchAppBarButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(320, topBar.width - 140)
                    height: 36
                    active: false
                    sourceComponent: SearchSuggestBox {
                        id: searchBox
                        visible: false
                        placeholderText: ViewStrings.texts?.SearchPageViewSearch ?? ""
                        suggestions: page.vm?.Suggestions ?? []
                        onGotFocus: page.searchBox_OnGotFocus(searchBox)
                        onLostFocus: page.searchBox_OnLostFocus(searchBox)
                        onSearchTextChanged: function(text, reason) { page.searchBox_OnTextChanged(text, reason) }
                        onQuerySubmitted: function(queryText, chosenSuggestion) { page.searchBox_OnQuerySubmitted(queryText, chosenSuggestion) }
                    }
                }

                BarButton {
                    id: searchAppBarButton
                    objectName: "SearchAppBarButton"
                    Accessible.role: Accessible.Button
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2315"
                    Accessible.name: ViewStrings.texts?.SearchPageViewSearch ?? ""
                    font.pixelSize: 20
                    palette.buttonText: Constants.QorvalynxWhiteBrush
                    onClicked: page.searchAppBarButton_OnTapped()
                }
            }
        }

        // The pane: the menu entries under the hamburger.
        Rectangle {
            id: pane
            objectName: "SplitViewPane"
            z: 2
            width: splitView.paneWidth
            height: splitView.height
            clip: true
            color: "#1f2a22"
            Behavior on width { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

            // Each entry gets the template of its kind. An entry takes the tap for itself: over the
            // page (a narrow window's pane), a tap must not also reach the row under it.
            DelegateChooser {
                id: menuChooser
                role: "rowKind"
                DelegateChoice {
                    roleValue: SideMenuRowKind.AccountMenuItem
                    AccountMenuItemTemplate {
                        required property var model
                        item: model.item
                        width: ListView.view ? ListView.view.width : 0
                        ClickHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onActivated: page.selectMenuEntry(parent.item) }
                    }
                }
                DelegateChoice {
                    roleValue: SideMenuRowKind.QorvalynxNewsMenuItem
                    QorvalynxNewsMenuItemTemplate {
                        required property var model
                        item: model.item
                        width: ListView.view ? ListView.view.width : 0
                        ClickHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onActivated: page.selectMenuEntry(parent.item) }
                    }
                }
                DelegateChoice {
                    roleValue: SideMenuRowKind.AppNewsMenuItem
                    AppNewsMenuItemTemplate {
                        required property var model
                        item: model.item
                        width: ListView.view ? ListView.view.width : 0
                        ClickHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onActivated: page.selectMenuEntry(parent.item) }
                    }
                }
                DelegateChoice {
                    MenuItemTemplate {
                        required property var model
                        item: model.item
                        width: ListView.view ? ListView.view.width : 0
                        ClickHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onActivated: page.selectMenuEntry(parent.item) }
                    }
                }
            }

            ListView {
                id: topMenu
                objectName: "TopMenuList"
                // The keyboard: Tab comes to the entries, the arrow keys move, Enter opens one.
                activeFocusOnTab: splitView.paneWidth > 0
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
                Keys.onReturnPressed: if (currentItem) page.selectMenuEntry(currentItem.item)
                Keys.onEnterPressed: if (currentItem) page.selectMenuEntry(currentItem.item)
                y: 60
                width: splitView.openPaneLength
                height: Math.min(contentHeight, bottomMenu.y - y - 8)
                clip: true
                interactive: contentHeight > height
                reuseItems: true
                // The entries follow the program's first frame, as the tabs' contents do.
                model: RowKindModel { source: StartupHold.holding ? null : (page.vm?.TopMenuItems ?? null); rowKindOf: RowKindOf.SideMenu }
                delegate: menuChooser
            }

            ListView {
                id: bottomMenu
                objectName: "BottomMenuList"
                // The keyboard: Tab comes to the entries, the arrow keys move, Enter opens one.
                activeFocusOnTab: splitView.paneWidth > 0
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
                Keys.onReturnPressed: if (currentItem) page.selectMenuEntry(currentItem.item)
                Keys.onEnterPressed: if (currentItem) page.selectMenuEntry(currentItem.item)
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: splitView.openPaneLength
                height: contentHeight
                interactive: false
                reuseItems: true
                model: RowKindModel { source: StartupHold.holding ? null : (page.vm?.BottomMenuItems ?? null); rowKindOf: RowKindOf.SideMenu }
                delegate: menuChooser
            }
        }

        // The content's tabs, under the top bar.
        Item {
            id: tabsArea
            objectName: "SplitViewTabs"
            x: splitView.contentOffset
            y: contentArea.height
            width: splitView.width - x
            height: splitView.height - y
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

            PageTabsContent {
                id: tabsContent
                anchors.fill: parent
                headerBackground: Constants.QorvalynxGreenCBrush
                pageViewModel: page.vm
            }
        }

        // Closes an overlaying pane when the content is tapped.
        MouseArea {
            z: 1
            anchors.fill: parent
            visible: splitView.isPaneOpen && !splitView.isInline
            onClicked: splitView.isPaneOpen = false
        }

        // A swipe from the left edge opens the pane.
        Item {
            id: splitViewOpener
            objectName: "SplitViewOpener"
            z: 1
            width: 12
            height: parent.height
            visible: !splitView.isPaneOpen && !splitView.isCompact
            DragHandler {
                id: openerDrag
                target: null
                xAxis.enabled: true
                yAxis.enabled: false
                onActiveChanged: if (!active) page.splitViewOpener_OnManipulationCompleted(translation.x)
            }
        }

    }
}
