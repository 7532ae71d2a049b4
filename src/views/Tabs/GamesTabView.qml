import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The home page's games tab: the day's categories, each opening into its tournaments and matches,
// under the pinned leagues; or, switched from the command bar, the matches in progress. The day is
// picked in a calendar flyout. A category the view model opens is brought to the top of the list.
BaseTabView {
    id: view

    readonly property GamesTabViewModel vm: dataContext
    readonly property bool showLiveGames: vm ? vm.ShowLiveGames : false
    property int liveItemsRevision: 0

    readonly property alias listView: gamesList
    readonly property alias calendarFlyout: calendarFlyout
    readonly property alias calendarView: calendarView

    Connections {
        target: view.vm
        function onGroupOpened(group) { gamesList.animateGroupWithTop(group) }
    }

    // A day chosen in the calendar: the flyout closes first, in every case; then the tab takes the
    // day (and reloads when it is another day).
    function calendarView_OnSelectedDatesChanged() {
        calendarFlyout.close()
        if (!calendarView.hasSelection)
            return
        if (view.vm)
            view.vm.ChooseDay(calendarView.selectedYear, calendarView.selectedMonth, calendarView.selectedDay)
    }

    // A tapped row goes to the tab's selection command (handed over from script, with its item).
    function selectItem(item) {
        var command = view.vm ? view.vm.ItemSelectedCommand : null
        if (command && item && command.CanExecute(item))
            command.Execute(item)
    }

    function openCalendar() {
        var day = view.vm ? view.vm.CurrentDay() : null
        if (day && day.valid)
            calendarView.show(day.year, day.month, day.day)
        calendarFlyout.open()
    }

    // The live matches with their template names.
    TemplateSelectionModel {
        id: liveRows
        source: view.vm ? view.vm.LiveItems : null
        selector: gamesSelector
    }

    GamesTabTemplateSelector {
        id: gamesSelector
        eventTemplateSelector: EventTemplateSelector {}
    }

    // The rows of both lists, by template name.
    DelegateChooser {
        id: rowChooser
        role: "templateKey"
        DelegateChoice {
            roleValue: "CategoryTemplate"
            CategoryTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "PinnedLeaguesCategoryTemplate"
            PinnedLeaguesGroupTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "TournamentTemplate"
            PinnableTournamentTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "PinnedLeaguesTournamentTemplate"
            PinnedTournamentTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "PinnedLeaguesEmptyStateTemplate"
            PinnedLeaguesEmptyStateTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "EventTemplate"
            EventTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "FootballEventTemplate"
            FootballEventTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        // A row no template is chosen for takes no room.
        DelegateChoice { Item { width: 0; height: 0 } }
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    Item {
        id: gamesContainer
        objectName: "GamesContainer"
        anchors.fill: parent
        visible: !view.showLiveGames

        GroupListView {
            id: gamesList
            objectName: "ListView"
            anchors.fill: parent
            itemsPath: "GroupItems"
            groupItemsSource: view.vm ? view.vm.Items : null
            groupTemplateSelector: gamesSelector
            childTemplateSelector: gamesSelector
            delegate: rowChooser
            Component.onCompleted: {
                gamesList.GroupClick.connect(view.selectItem)
                gamesList.GroupChildClick.connect(view.selectItem)
            }
        }

        EmptyStateView {
            objectName: "GamesEmptyState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: view.vm ? view.vm.ShowEmptyState : false
            header: ViewStrings.texts.MainPageViewNoScheduledGames
        }

        // The day's list could not be loaded and has nothing to show.
        EmptyStateView {
            objectName: "GamesErrorState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: view.vm ? view.vm.ShowErrorState === true : false
            header: ViewStrings.texts.EmptyStateServiceUnreachableHeader
            subheader: ViewStrings.texts.EmptyStateServiceUnreachableSubheader
        }
    }

    Item {
        id: liveContainer
        objectName: "LiveContainer"
        anchors.fill: parent
        visible: view.showLiveGames

        CustomListView {
            id: liveList
            objectName: "LiveListView"
            anchors.fill: parent
            itemsSource: liveRows
            Component.onCompleted: liveList.ItemClick.connect(view.selectItem)
            delegate: liveChooser
        }

        EmptyStateView {
            objectName: "LiveEmptyState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: view.vm ? view.vm.ShowLiveEmptyState : false
            header: ViewStrings.texts.MainPageViewNoLiveGames
        }

        // The live list could not be loaded and has nothing to show.
        EmptyStateView {
            objectName: "LiveErrorState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: view.vm ? view.vm.ShowLiveErrorState === true : false
            header: ViewStrings.texts.EmptyStateServiceUnreachableHeader
            subheader: ViewStrings.texts.EmptyStateServiceUnreachableSubheader
        }
    }

    // The live list is flat: its rows carry the template name from the selection model.
    DelegateChooser {
        id: liveChooser
        role: "templateName"
        DelegateChoice {
            roleValue: "TournamentTemplate"
            PinnableTournamentTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "PinnedLeaguesTournamentTemplate"
            PinnedTournamentTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "EventTemplate"
            EventTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice {
            roleValue: "FootballEventTemplate"
            FootballEventTemplate { required property var model; item: model.item; width: ListView.view ? ListView.view.width : 0 }
        }
        DelegateChoice { Item { width: 0; height: 0 } }
    }

    // The tab's command bar (shown by the page's pivot): the day, and the switch to the live list.
    commandBar: Rectangle {
        id: bar
        objectName: "GamesCommandBar"
        property QtObject dataContext: null
        height: 56
        color: Constants.QorvalynxGreenABrush

        Row {
            anchors.centerIn: parent
            spacing: 12

            CustomButton {
                objectName: "CalendarButton"
                height: 40
                text: view.vm ? view.vm.DayText : ""
                foregroundColor: Constants.QorvalynxWhiteBrush
                pointerOverBackground: Qt.rgba(1, 1, 1, 0.15)
                pressedBackground: Qt.rgba(1, 1, 1, 0.25)
                cornerRadius: 4
                enabled: !view.showLiveGames
                onClicked: view.openCalendar()
            }
            CustomButton {
                objectName: "LiveToggleButton"
                height: 40
                checkable: true
                checked: view.showLiveGames
                text: view.showLiveGames
                      ? ViewStrings.texts.MainPageViewAllGames
                      : ViewStrings.texts.MainPageViewLive + (view.vm && view.vm.LiveGamesCount ? "  " + view.vm.LiveGamesCount : "")
                foregroundColor: Constants.QorvalynxWhiteBrush
                backgroundColor: view.showLiveGames ? Qt.rgba(0, 0, 0, 0.25) : "transparent"
                pointerOverBackground: Qt.rgba(1, 1, 1, 0.15)
                pressedBackground: Qt.rgba(1, 1, 1, 0.25)
                cornerRadius: 4
                onClicked: {
                    var command = view.vm ? view.vm.ToggleLiveItemsCommand : null
                    if (command && command.CanExecute(null))
                        command.Execute(null)
                }
            }
        }
    }

    // The day picker.
    Popup {
        id: calendarFlyout
        objectName: "CalendarFlyout"
        x: Math.max(0, (view.width - width) / 2)
        y: Math.max(0, view.height - height - 8)
        padding: 12
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            color: Constants.QorvalynxWhiteBrush
            border.color: Constants.QorvalynxGray2Brush
            radius: 6
        }

        contentItem: Item {
            id: calendarView
            objectName: "CalendarView"
            implicitWidth: 300
            implicitHeight: calendarColumn.implicitHeight

            // The month shown, and the selected day (month 1 to 12).
            property int shownYear: new Date().getFullYear()
            property int shownMonth: new Date().getMonth() + 1
            property bool hasSelection: false
            property int selectedYear: 0
            property int selectedMonth: 0
            property int selectedDay: 0

            signal selectedDatesChanged()
            onSelectedDatesChanged: view.calendarView_OnSelectedDatesChanged()

            // Shows a day's month with the day selected, without announcing a change.
            function show(year, month, day) {
                shownYear = year
                shownMonth = month
                selectedYear = year
                selectedMonth = month
                selectedDay = day
                hasSelection = true
            }
            // The user's choice of a day.
            function select(year, month, day) {
                selectedYear = year
                selectedMonth = month
                selectedDay = day
                hasSelection = true
                selectedDatesChanged()
            }
            function moveMonth(delta) {
                var month = shownMonth + delta
                var year = shownYear
                if (month < 1) { month = 12; year-- }
                if (month > 12) { month = 1; year++ }
                shownMonth = month
                shownYear = year
            }

            Column {
                id: calendarColumn
                width: parent.width
                spacing: 6

                Item {
                    width: parent.width
                    height: 36
                    CustomButton {
                        objectName: "PreviousMonthButton"
                        Accessible.name: ViewStrings.texts.AccessiblePreviousMonth
                        anchors.left: parent.left
                        width: 36; height: 36
                        text: "\u2039"
                        font.pixelSize: 20
                        onClicked: calendarView.moveMonth(-1)
                    }
                    Text {
                        objectName: "MonthTitle"
                        anchors.centerIn: parent
                        text: Qt.locale().standaloneMonthName(calendarView.shownMonth - 1) + " " + calendarView.shownYear
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        font.bold: true
                        color: Constants.QorvalynxBlackBrush
                    }
                    CustomButton {
                        objectName: "NextMonthButton"
                        Accessible.name: ViewStrings.texts.AccessibleNextMonth
                        anchors.right: parent.right
                        width: 36; height: 36
                        text: "\u203A"
                        font.pixelSize: 20
                        onClicked: calendarView.moveMonth(1)
                    }
                }

                DayOfWeekRow {
                    width: parent.width
                    locale: grid.locale
                    delegate: Text {
                        required property string shortName
                        text: shortName
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 12
                        color: Constants.QorvalynxBlack40Brush
                    }
                }

                MonthGrid {
                    id: grid
                    objectName: "MonthGrid"
                    width: parent.width
                    month: calendarView.shownMonth - 1
                    year: calendarView.shownYear
                    locale: Qt.locale()
                    delegate: Rectangle {
                        id: dayCell
                        required property var model
                        readonly property bool selected: calendarView.hasSelection
                                                         && model.year === calendarView.selectedYear
                                                         && model.month + 1 === calendarView.selectedMonth
                                                         && model.day === calendarView.selectedDay
                        implicitWidth: 36
                        implicitHeight: 34
                        radius: 17
                        color: selected ? Constants.QorvalynxGreenCBrush : dayArea.containsMouse ? Constants.QorvalynxGray1Brush : "transparent"
                        border.width: model.today && !selected ? 1 : 0
                        border.color: Constants.QorvalynxGreenCBrush
                        Text {
                            anchors.centerIn: parent
                            text: dayCell.model.day
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: dayCell.selected ? Constants.QorvalynxWhiteBrush
                                                    : dayCell.model.month === grid.month ? Constants.QorvalynxBlackBrush : Constants.QorvalynxBlack40Brush
                        }
                        MouseArea {
                            id: dayArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: calendarView.select(dayCell.model.year, dayCell.model.month + 1, dayCell.model.day)
                        }
                    }
                }
            }
        }
    }
}
