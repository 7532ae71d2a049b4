import QtQuick
import QtQuick.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The games tab's day picker in a flyout: a DayCalendar (`calendarView`) on a card. The owner places
// and opens it, shows the day with `calendarView.show`, hears the user's choice through
// `calendarView.selectedDatesChanged` and closes it.
Popup {
    id: flyout
    objectName: "CalendarFlyout"

    readonly property alias calendarView: calendar

    padding: 12
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        color: Constants.QorvalynxWhiteBrush
        border.color: Constants.QorvalynxGray2Brush
        radius: 6
    }

    contentItem: DayCalendar {
        id: calendar
    }
}
