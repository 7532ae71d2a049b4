/*
 * Drives a calendar through its meta-object, so its class need not be known here. The attached
 * object holds the two values; each setter drops an unchanged value, stores a new one, passes it
 * to the matching static function and then signals. ShowDate and ApplyFirstDayOfWeek check what
 * the object offers and leave others alone.
 */
#include "controls/helpers/CalendarViewExtensions.h"

#include <QLocale>
#include <QMetaMethod>

namespace Qorvalynx::Controls {

namespace {

bool HasProperty(const QObject* object, const char* name)
{
    return object->metaObject()->indexOfProperty(name) >= 0;
}

int IndexOfShowDate(const QObject* object)
{
    return object->metaObject()->indexOfMethod("setDisplayDate(QDate)");
}

} // namespace

QDate CalendarViewExtensions::DefaultSelectedDate()
{
    // Initialised once per process, so the default stays the same after midnight.
    static const QDate today = QDate::currentDate();
    return today;
}

bool CalendarViewExtensions::IsCalendar(const QObject* object)
{
    return object && (IndexOfShowDate(object) >= 0 || (HasProperty(object, "month") && HasProperty(object, "year")));
}

void CalendarViewExtensions::ShowDate(QObject* calendar, const QDate& date)
{
    if (!IsCalendar(calendar) || !date.isValid())
        return;
    const int method = IndexOfShowDate(calendar);
    if (method >= 0) {
        calendar->metaObject()->method(method).invoke(calendar, Q_ARG(QDate, date));
        return;
    }
    // MonthGrid counts months from 0 (Calendar.January).
    calendar->setProperty("year", date.year());
    // A day in March 2024 gives year 2024 and month 3 - 1 = 2.
    calendar->setProperty("month", date.month() - 1);
}

void CalendarViewExtensions::ApplyFirstDayOfWeek(QObject* calendar, bool useSystemFirstDayOfWeek)
{
    if (!calendar || !HasProperty(calendar, "firstDayOfWeek"))
        return;
    // Qt::DayOfWeek runs from Monday = 1 to Sunday = 7, so false writes 7.
    const Qt::DayOfWeek day = useSystemFirstDayOfWeek ? QLocale().firstDayOfWeek() : Qt::Sunday;
    calendar->setProperty("firstDayOfWeek", static_cast<int>(day));
}

CalendarViewExtensionsAttached::CalendarViewExtensionsAttached(QObject* owner)
    : QObject(owner), _calendar(owner), _selectedDate(CalendarViewExtensions::DefaultSelectedDate())
{
}

void CalendarViewExtensionsAttached::SetSelectedDate(const QDate& date)
{
    if (_selectedDate == date)
        return;
    _selectedDate = date;
    // An invalid date is kept and signalled too, but ShowDate leaves the view as it is.
    CalendarViewExtensions::ShowDate(_calendar, date);
    emit selectedDateChanged();
}

void CalendarViewExtensionsAttached::SetUseSystemFirstDayOfWeek(bool use)
{
    if (_useSystemFirstDayOfWeek == use)
        return;
    _useSystemFirstDayOfWeek = use;
    CalendarViewExtensions::ApplyFirstDayOfWeek(_calendar, use);
    emit useSystemFirstDayOfWeekChanged();
}

} // namespace Qorvalynx::Controls
