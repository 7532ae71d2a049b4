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
                color: Constants.QorvalynxBlack40Brush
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
                                            : dayCell.model.month === grid.month ? Constants.QorvalynxBlackBrush : Constants.QorvalynxBlack40Brush
                }
                MouseArea {
                    id: dayArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: calendar.select(dayCell.model.year, dayCell.model.month + 1, dayCell.model.day)
                }
            }
        }
    }
}
