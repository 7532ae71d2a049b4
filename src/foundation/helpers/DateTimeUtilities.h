#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace Qorvalynx::Helpers {

// Units of TimeDifference.
enum class TimeDifferenceFormat : int
{
    Milliseconds = 0,
    Seconds = 1,
    Minutes = 2,
    Hours = 3,
    Days = 4,
};

// Conversions between Unix timestamps (signed 64-bit whole seconds since 1970-01-01 UTC) and
// date-and-time values, display texts and the device's time-zone offsets. The overloads that
// take "now" and a time zone let callers and tests fix both.
class DateTimeUtilities
{
public:
    DateTimeUtilities() = delete;

    // 1970-01-01 00:00:00 UTC.
    static QDateTime Epoch();

    static qint64 CurrentTimestamp();
    // 00:00:00 UTC of the current UTC day.
    static qint64 TodayTimestamp();
    static qint64 TodayTimestamp(const QDateTime& now);

    // A local or unspecified value is taken as local time. Seconds truncated towards zero.
    static qint64 FromDateTimeToUnixTime(const QDateTime& date);
    static QDateTime FromUnixTimeToUtcDateTime(qint64 unixTime);
    static QDateTime FromUnixTimeToDateTime(qint64 unixTime);

    // The start of the timestamp's UTC day: floor(timestamp / 86400) * 86400.
    static qint64 ExtractDateTimestamp(qint64 timestamp);

    // Whether the local calendar date of the timestamp is today's local date.
    static bool IsTimestampFromToday(qint64 timestamp);
    static bool IsTimestampFromToday(qint64 timestamp, const QDateTime& now, const QTimeZone& zone);

    // Offsets in whole seconds, positive east of Greenwich (UTC+02:00 gives 7200).
    // Measured at local midnight of today.
    static int GetCurrentTimeZoneOffset();
    static int GetCurrentTimeZoneOffset(const QDateTime& now, const QTimeZone& zone);
    // Measured now.
    static int GetTimeZoneOffset();
    // Measured at the given instant.
    static int GetTimeZoneOffsetForDate(const QDateTime& date);
    static int GetTimeZoneOffsetForDate(const QDateTime& date, const QTimeZone& zone);

    // time1 - time2 in the unit asked for; a value outside the enumeration counts as Hours.
    static double TimeDifference(const QDateTime& time1, const QDateTime& time2,
                                 TimeDifferenceFormat format = TimeDifferenceFormat::Hours);
    static double TimeDifferenceFromNow(const QDateTime& time,
                                        TimeDifferenceFormat format = TimeDifferenceFormat::Hours);
    static double TimeDifferenceFromUtcNow(const QDateTime& time,
                                           TimeDifferenceFormat format = TimeDifferenceFormat::Hours);

    // Texts in the current locale. A null format means the short date ("d"); "d", "t", "g" and "M"
    // are the short date, the short time, the short date followed by the short time, and the
    // month and day; any other format is a date-time pattern.
    static QString FromDateTimeToDateString(const QDateTime& dateTime, const QString& format = {});
    static QString FromTimeStampToDateString(qint64 timestamp, const QString& format = {});
    static QString FromDateTimeToTimeString(const QDateTime& dateTime);
    static QString FromTimeStampToTimeString(qint64 timestamp);
    static QString FromDateTimeToDateTimeString(const QDateTime& dateTime);
    static QString FromTimeStampToDateTimeString(qint64 timestamp);

    // The locale's short time pattern with hours and minutes only (no seconds), and a time in it:
    // "19:30", "7:30 PM". This is the "t" format.
    static QString ShortTimePattern(const QLocale& locale);
    static QString ShortTimeString(const QTime& time, const QLocale& locale);
    // The locale's month-and-day pattern, the "M" format: "MMMM d" in American English, "d MMMM"
    // in British English, "d. MMMM" in German.
    static QString MonthDayPattern(const QLocale& locale);

    static Qt::DayOfWeek FirstDayOfWeek();
};

} // namespace Qorvalynx::Helpers
