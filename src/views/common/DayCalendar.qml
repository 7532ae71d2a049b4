import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// A month of days to pick one from, with buttons to the month before and after. `show` puts a day's
// month on screen with the day selected and announces nothing; a day the user picks is selected
// and announced with `selectedDatesChanged`. Months count from 1 to 12.
Item {
    id: calendar
    objectName: "CalendarView"
    implicitWidth: 300
    implicitHeight: calendarColumn.implicitHeight

    // The month shown, and the selected day.
    property int shownYear: new Date().getFullYear()
    property int shownMonth: new Date().getMonth() + 1
    property bool hasSelection: false
    property int selectedYear: 0
    property int selectedMonth: 0
    property int selectedDay: 0

    signal selectedDatesChanged()

    // The day the keyboard is on (the selected day when the month is shown): the one day of the
    // month on the Tab chain. The arrows move it by a day or a week, into the month before or after;
    // Return, Enter or Space picks it.
    property int keyboardYear: shownYear
    property int keyboardMonth: shownMonth
    property int keyboardDay: 1
    // That day's cell while it is shown.
    property Item keyboardDayCell: null

    // Shows a day's month with the day selected, without announcing a change.
    function show(year, month, day) {
        shownYear = year
        shownMonth = month
        selectedYear = year
        selectedMonth = month
        selectedDay = day
        hasSelection = true
        keyboardYear = year
        keyboardMonth = month
        keyboardDay = day
    }
    function moveKeyboardDay(days) {
        // The calendar holds the keyboard while the day's cell changes (a focused cell cannot leave the
        // Tab chain).
        calendar.forceActiveFocus()
        var date = new Date(keyboardYear, keyboardMonth - 1, keyboardDay + days)
        keyboardYear = date.getFullYear()
        keyboardMonth = date.getMonth() + 1
        keyboardDay = date.getDate()
        shownYear = keyboardYear
        shownMonth = keyboardMonth
        // The day's cell takes the keyboard once the month it lies in is laid out.
        Qt.callLater(function() { if (calendar.keyboardDayCell) calendar.keyboardDayCell.forceActiveFocus() })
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
        // The keyboard goes on from the first day of the month shown.
        keyboardYear = year
        keyboardMonth = month
        keyboardDay = 1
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
                onClicked: calendar.moveMonth(-1)
            }
            TextBlock {
                objectName: "MonthTitle"
                anchors.centerIn: parent
                text: Qt.locale().standaloneMonthName(calendar.shownMonth - 1) + " " + calendar.shownYear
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
                onClicked: calendar.moveMonth(1)
            }
        }

        DayOfWeekRow {
            width: parent.width
            locale: grid.locale
            delegate: TextBlock {
                required property string shortName
                text: shortName
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
        }

        MonthGrid {
            id: grid
            objectName: "MonthGrid"
            width: parent.width
            month: calendar.shownMonth - 1
            year: calendar.shownYear
            locale: Qt.locale()
            delegate: Rectangle {
                id: dayCell
                required property var model
                readonly property bool selected: calendar.hasSelection
                                                 && model.year === calendar.selectedYear
                                                 && model.month + 1 === calendar.selectedMonth
                                                 && model.day === calendar.selectedDay
                readonly property bool isKeyboardDay: model.year === calendar.keyboardYear
                                                      && model.month + 1 === calendar.keyboardMonth
                                                      && model.day === calendar.keyboardDay
                onIsKeyboardDayChanged: if (isKeyboardDay) calendar.keyboardDayCell = dayCell
                Component.onCompleted: if (isKeyboardDay) calendar.keyboardDayCell = dayCell
                activeFocusOnTab: isKeyboardDay
                Accessible.role: Accessible.Button
                Accessible.name: new Date(model.year, model.month, model.day).toLocaleDateString(Qt.locale(), Locale.LongFormat)
                Accessible.selected: selected
                Keys.onLeftPressed: calendar.moveKeyboardDay(-1)
                Keys.onRightPressed: calendar.moveKeyboardDay(1)
                Keys.onUpPressed: calendar.moveKeyboardDay(-7)
                Keys.onDownPressed: calendar.moveKeyboardDay(7)
                Keys.onReturnPressed: calendar.select(model.year, model.month + 1, model.day)
                Keys.onEnterPressed: calendar.select(model.year, model.month + 1, model.day)
                Keys.onSpacePressed: calendar.select(model.year, model.month + 1, model.day)
                implicitWidth: 36
                implicitHeight: 34
                radius: 17
                color: selected ? Constants.QorvalynxGreenCBrush : dayArea.containsMouse ? Constants.QorvalynxGray1Brush : "transparent"
                border.width: model.today && !selected ? 1 : 0
                border.color: Constants.QorvalynxGreenCBrush
                TextBlock {
                    anchors.centerIn: parent
                    text: dayCell.model.day
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: dayCell.selected ? Constants.QorvalynxWhiteBrush
                                            : dayCell.model.month === grid.month ? Constants.QorvalynxBlackBrush : Constants.QorvalynxBlack80Brush
                }
                ClickArea {
                    id: dayArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onActivated: calendar.select(dayCell.model.year, dayCell.model.month + 1, dayCell.model.day)
                }
            }
        }
    }
}
