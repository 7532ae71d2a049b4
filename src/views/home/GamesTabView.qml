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

    readonly property GamesTabViewModel vm: dataContext as GamesTabViewModel
    readonly property bool showLiveGames: vm?.ShowLiveGames ?? false
    property int liveItemsRevision: 0

    readonly property alias listView: gamesList
    // The day picker, made when it first opens.
    readonly property var calendarFlyout: calendarLoader.item
    readonly property DayCalendar calendarView: calendarFlyout?.calendarView ?? null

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
        var command = view.vm?.ItemSelectedCommand ?? null
        if (command && item && command.CanExecute(item))
            command.Execute(item)
    }

    function openCalendar() {
        calendarLoader.active = true
        var day = view.vm?.CurrentDay() ?? null
        if (day && day.valid)
            calendarView.show(day.year, day.month, day.day)
        calendarFlyout.open()
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    // While the shown list's last refresh got no answer, its rows are those of an earlier one: the
    // band says since when, until a refresh gets an answer again.
    Rectangle {
        id: staleBar
        objectName: "StaleDataBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        readonly property string since: view.vm?.StaleSince ?? ""
        visible: since !== ""
        height: visible ? staleText.implicitHeight + 16 : 0
        color: Constants.QorvalynxGray1Brush
        // Said to a screen reader as it appears, and there to read while it stays.
        AccessibleAlert { text: staleText.text; shown: staleBar.visible }
        TextBlock {
            id: staleText
            objectName: "StaleDataText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: String(ViewStrings.texts.ListNotCurrentMessage).replace("%1", staleBar.since)
            font.pixelSize: 13
            color: Constants.QorvalynxBlack80Brush
        }
    }

    Item {
        id: gamesContainer
        objectName: "GamesContainer"
        anchors.fill: parent
        anchors.topMargin: staleBar.height
        visible: !view.showLiveGames

        GroupListView {
            id: gamesList
            objectName: "ListView"
            anchors.fill: parent
            itemsPath: "GroupItems"
            groupItemsSource: view.vm?.Items ?? null
            rowKindOf: RowKindOf.Games
            delegate: GamesRowChooser { }
            Component.onCompleted: {
                gamesList.GroupClick.connect(view.selectItem)
                gamesList.GroupChildClick.connect(view.selectItem)
            }
        }

        EmptyStateView {
            objectName: "GamesEmptyState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: view.vm?.ShowEmptyState ?? false
            header: ViewStrings.texts.MainPageViewNoScheduledGames
        }

        // The day's list could not be loaded and has nothing to show.
        EmptyStateView {
            objectName: "GamesErrorState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: view.vm?.ShowErrorState === true
            header: ViewStrings.texts.EmptyStateServiceUnreachableHeader
            subheader: ViewStrings.texts.EmptyStateServiceUnreachableSubheader
        }
    }

    Item {
        id: liveContainer
        objectName: "LiveContainer"
        anchors.fill: parent
        anchors.topMargin: staleBar.height
        visible: view.showLiveGames

        CustomListView {
            id: liveList
            objectName: "LiveListView"
            anchors.fill: parent
            itemsSource: view.vm?.LiveItems ?? null
            rowKindOf: RowKindOf.Games
            Component.onCompleted: liveList.ItemClick.connect(view.selectItem)
            delegate: GamesRowChooser { }
        }

        EmptyStateView {
            objectName: "LiveEmptyState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: view.vm?.ShowLiveEmptyState ?? false
            header: ViewStrings.texts.MainPageViewNoLiveGames
        }

        // The live list could not be loaded and has nothing to show.
        EmptyStateView {
            objectName: "LiveErrorState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: view.vm?.ShowLiveErrorState === true
            header: ViewStrings.texts.EmptyStateServiceUnreachableHeader
            subheader: ViewStrings.texts.EmptyStateServiceUnreachableSubheader
        }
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
                text: view.vm?.DayText ?? ""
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
                    var command = view.vm?.ToggleLiveItemsCommand ?? null
                    if (command && command.CanExecute(null))
                        command.Execute(null)
                }
            }
        }
    }

    // The day picker.
    Loader {
        id: calendarLoader
        active: false
        sourceComponent: CalendarFlyout {
            x: Math.max(0, (view.width - width) / 2)
            y: Math.max(0, view.height - height - 8)
        }
    }
    Connections {
        target: view.calendarView
        function onSelectedDatesChanged() { view.calendarView_OnSelectedDatesChanged() }
    }
}
