#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// The attached object of CalendarViewExtensions on one calendar.
class CalendarViewExtensionsAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QDate selectedDate READ SelectedDate WRITE SetSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(bool useSystemFirstDayOfWeek READ UseSystemFirstDayOfWeek WRITE SetUseSystemFirstDayOfWeek NOTIFY useSystemFirstDayOfWeekChanged)

public:
    explicit CalendarViewExtensionsAttached(QObject* owner);

    QDate SelectedDate() const { return _selectedDate; }
    void SetSelectedDate(const QDate& date);
    bool UseSystemFirstDayOfWeek() const { return _useSystemFirstDayOfWeek; }
    void SetUseSystemFirstDayOfWeek(bool use);

signals:
    void selectedDateChanged();
    void useSystemFirstDayOfWeekChanged();

private:
    QPointer<QObject> _calendar;
    QDate _selectedDate;
    bool _useSystemFirstDayOfWeek = false;
};

// Attached properties of a calendar. A calendar here is an object that shows one month (the
// `month` and `year` of a MonthGrid, or a setDisplayDate(date) method) and may have a
// `firstDayOfWeek` (a Qt.DayOfWeek value).
// - selectedDate (default: today, read once): brings that date's month into view; the calendar's
//   selection is not changed.
// - useSystemFirstDayOfWeek: true starts weeks on the locale's first day, false on Sunday.
// On other objects the values are kept and nothing happens.
class CalendarViewExtensions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CalendarViewExtensions only offers attached properties.")
    QML_ATTACHED(CalendarViewExtensionsAttached)

public:
    static CalendarViewExtensionsAttached* qmlAttachedProperties(QObject* object)
    {
        return new CalendarViewExtensionsAttached(object);
    }

    // Today, read when first asked.
    static QDate DefaultSelectedDate();
    static bool IsCalendar(const QObject* object);
    static void ShowDate(QObject* calendar, const QDate& date);
    static void ApplyFirstDayOfWeek(QObject* calendar, bool useSystemFirstDayOfWeek);
};

} // namespace Qorvalynx::Controls
