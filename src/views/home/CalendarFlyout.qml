import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The games tab's day picker in a flyout: a DayCalendar (`calendarView`) on a card. The owner places
// and opens it, shows the day with `calendarView.show`, hears the user's choice through
// `calendarView.selectedDatesChanged` and closes it.
CustomFlyout {
    id: flyout
    objectName: "CalendarFlyout"

    readonly property alias calendarView: calendar

    padding: 12
    background: Rectangle {
        color: Constants.QorvalynxWhiteBrush
        border.color: Constants.QorvalynxGray2Brush
        radius: 6
    }

    // The keyboard starts on the day shown.
    initialFocusItem: calendar.keyboardDayCell

    contentItem: DayCalendar {
        id: calendar
    }
}
