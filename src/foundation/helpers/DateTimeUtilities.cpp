/*
 * Converts between Unix seconds and QDateTime, measures zone offsets and time differences, and
 * builds display texts. The text methods all end in Format, which takes a date-time as it stands;
 * the timestamp variants first convert to local time. Short times and month-day texts use patterns
 * derived from the locale's own, with the unwanted fields cut out. The methods that read the clock
 * pass it on to overloads or helpers that do the arithmetic, so the rules for days and offsets
 * exist once.
 */
#include "foundation/helpers/DateTimeUtilities.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers {

namespace {

constexpr qint64 SecondsPerDay = 86400;

// The one-letter names are tested before the text is used as a pattern, so "d" and "M" never reach
// toString, where they would print a bare day or month number. The locale is the application's
// default at the time of the call.
QString Format(const QDateTime& dateTime, const QString& format)
{
    const QLocale locale;
    if (format.isNull() || format == u"d"_s)
        return locale.toString(dateTime.date(), QLocale::ShortFormat);
    if (format == u"t"_s)
        return DateTimeUtilities::ShortTimeString(dateTime.time(), locale);
    if (format == u"g"_s)
        return locale.toString(dateTime.date(), QLocale::ShortFormat) % u' '
               % DateTimeUtilities::ShortTimeString(dateTime.time(), locale);
    if (format == u"M"_s)
        return locale.toString(dateTime.date(), DateTimeUtilities::MonthDayPattern(locale));
    return locale.toString(dateTime, format);
}

// Milliseconds count as seconds here: they make no sense once the seconds are gone.
bool IsSecondsField(QChar c)
{
    return c == u's' || c == u'z';
}

} // namespace

// "HH:mm:ss.zzz" loses ":" and "ss", then "." and "zzz", which leaves "HH:mm". In "h:mm:ss AP" the
// space after the seconds survives, giving "h:mm AP".
QString DateTimeUtilities::ShortTimePattern(const QLocale& locale)
{
    // Some locales (the C locale among them) give seconds in their short pattern: take them out,
    // together with the separator before them. Quoted literals are kept as they are.
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    QString result;
    result.reserve(pattern.size());
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            result += c;
            continue;
        }
        if (quoted || !IsSecondsField(c)) {
            result += c;
            continue;
        }
        // Drop the separator that joined the field to the one before it (":" in "mm:ss").
        while (!result.isEmpty() && !result.back().isLetter() && result.back() != u'\'' && !result.back().isSpace())
            result.chop(1);
        while (i + 1 < pattern.size() && IsSecondsField(pattern.at(i + 1)))
            ++i;
    }
    // Trimming removes a space left at the end when the seconds stood last.
    return result.trimmed();
}

QString DateTimeUtilities::MonthDayPattern(const QLocale& locale)
{
    // The long date pattern without its weekday and its year: "dddd, MMMM d, yyyy" gives "MMMM d",
    // "dddd, d. MMMM yyyy" "d. MMMM", "dddd, d 'de' MMMM 'de' yyyy" "d 'de' MMMM" and
    // "yyyy年M月d日dddd" "M月d日". The text between the day and the month is kept, and of the text
    // after the last of them what is joined to it (the "日", the "." of "d., dddd").
    struct Piece
    {
        // A piece is either a run of one field letter or the text between fields; Kept marks the
        // day and month fields.
        QString Text;
        bool Field = false;
        bool Kept = false;
    };
    auto isField = [](QChar c) { return c == u'd' || c == u'M' || c == u'y'; };
    const QString pattern = locale.dateFormat(QLocale::LongFormat);
    QList<Piece> pieces;
    for (qsizetype i = 0; i < pattern.size();) {
        qsizetype end = i;
        if (isField(pattern.at(i))) {
            while (end < pattern.size() && pattern.at(end) == pattern.at(i))
                ++end;
            const QString field = pattern.mid(i, end - i);
            // One or two "d" are the day of the month, while three or four are the weekday, which
            // is dropped.
            pieces.append({field, true, field.front() == u'M' || (field.front() == u'd' && field.size() <= 2)});
        } else {
            bool quoted = false;
            // Field letters inside quotes are literal text: the "d" of 'de' must not start a day
            // field.
            while (end < pattern.size() && (quoted || !isField(pattern.at(end)))) {
                if (pattern.at(end) == u'\'')
                    quoted = !quoted;
                ++end;
            }
            pieces.append({pattern.mid(i, end - i)});
        }
        // Both branches take at least one character, so the loop always advances.
        i = end;
    }
    // These bound the span from the first kept field to the last. "dddd, d 'de' MMMM 'de' yyyy"
    // splits into seven pieces with first 2 and last 4, which joins to "d 'de' MMMM".
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces[i].Kept) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first < 0)
        return u"MMMM d"_s;
    QString result;
    for (qsizetype i = first; i <= last; ++i) {
        if (pieces[i].Field && !pieces[i].Kept) {
            // A weekday or a year between the two goes with the text after it.
            ++i;
            continue;
        }
        result += pieces[i].Text;
    }
    if (last + 1 < pieces.size() && !pieces[last + 1].Field) {
        QString joined;
        for (const QChar c : pieces[last + 1].Text) {
            if (c.isSpace() || c == u',')
                break;
            joined += c;
        }
        // A break at a space inside a quoted literal leaves an odd number of quotes; adding that
        // part would open a quote that never closes.
        if (joined.count(u'\'') % 2 == 0)
            result += joined;
    }
    return result;
}

QString DateTimeUtilities::ShortTimeString(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, ShortTimePattern(locale));
}

QDateTime DateTimeUtilities::Epoch()
{
    return QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
}

qint64 DateTimeUtilities::CurrentTimestamp()
{
    return FromDateTimeToUnixTime(QDateTime::currentDateTimeUtc());
}

qint64 DateTimeUtilities::TodayTimestamp()
{
    return TodayTimestamp(QDateTime::currentDateTimeUtc());
}

// The day is taken after the conversion to UTC: 01:00 on 15 March at UTC+02:00 is still 14 March
// in UTC, so the result is midnight of the 14th.
qint64 DateTimeUtilities::TodayTimestamp(const QDateTime& now)
{
    const QDateTime midnight(now.toUTC().date(), QTime(0, 0), Qt::UTC);
    return midnight.toSecsSinceEpoch();
}

// Times before 1970 move towards the epoch: -1500 ms gives -1, not -2.
qint64 DateTimeUtilities::FromDateTimeToUnixTime(const QDateTime& date)
{
    // Division of a signed count truncates towards zero, as the conversion asks.
    return date.toMSecsSinceEpoch() / 1000;
}

QDateTime DateTimeUtilities::FromUnixTimeToUtcDateTime(qint64 unixTime)
{
    return QDateTime::fromSecsSinceEpoch(unixTime, Qt::UTC);
}

QDateTime DateTimeUtilities::FromUnixTimeToDateTime(qint64 unixTime)
{
    return FromUnixTimeToUtcDateTime(unixTime).toLocalTime();
}

// The cast to double must come before the division, since integer division truncates towards zero.
// A timestamp of -1 gives floor -1 and so -86400, the start of 31 December 1969, where truncation
// would give 0.
qint64 DateTimeUtilities::ExtractDateTimestamp(qint64 timestamp)
{
    return static_cast<qint64>(std::floor(static_cast<double>(timestamp) / SecondsPerDay) * SecondsPerDay);
}

bool DateTimeUtilities::IsTimestampFromToday(qint64 timestamp)
{
    return IsTimestampFromToday(timestamp, QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone());
}

// Both instants are moved to the same zone before their dates are compared. At UTC+02:00, 23:30
// UTC on the 14th is 01:30 on the 15th and so matches a "now" at 10:00 UTC on the 15th.
bool DateTimeUtilities::IsTimestampFromToday(qint64 timestamp, const QDateTime& now, const QTimeZone& zone)
{
    const QDate day = FromUnixTimeToUtcDateTime(timestamp).toTimeZone(zone).date();
    return day == now.toTimeZone(zone).date();
}

int DateTimeUtilities::GetCurrentTimeZoneOffset()
{
    return GetCurrentTimeZoneOffset(QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone());
}

// The result stays the same all day, even when the clocks change. If they go from UTC+01:00 to
// UTC+02:00 at two in the morning, this gives 3600 throughout that day, while GetTimeZoneOffset
// gives 7200 after the change.
int DateTimeUtilities::GetCurrentTimeZoneOffset(const QDateTime& now, const QTimeZone& zone)
{
    const QDateTime localMidnight(now.toTimeZone(zone).date(), QTime(0, 0), zone);
    return zone.offsetFromUtc(localMidnight);
}

int DateTimeUtilities::GetTimeZoneOffset()
{
    return GetTimeZoneOffsetForDate(QDateTime::currentDateTimeUtc());
}

int DateTimeUtilities::GetTimeZoneOffsetForDate(const QDateTime& date)
{
    return GetTimeZoneOffsetForDate(date, QTimeZone::systemTimeZone());
}

int DateTimeUtilities::GetTimeZoneOffsetForDate(const QDateTime& date, const QTimeZone& zone)
{
    return zone.offsetFromUtc(date);
}

// Both values are reduced to milliseconds since the epoch, so they may be in different zones. The
// result keeps its sign and fraction: 90 minutes are 1.5 hours, and -1.5 when time1 is the
// earlier.
double DateTimeUtilities::TimeDifference(const QDateTime& time1, const QDateTime& time2, TimeDifferenceFormat format)
{
    const double ms = static_cast<double>(time1.toMSecsSinceEpoch() - time2.toMSecsSinceEpoch());
    switch (format) {
    case TimeDifferenceFormat::Milliseconds:
        return ms;
    case TimeDifferenceFormat::Seconds:
        return ms / 1000.0;
    case TimeDifferenceFormat::Minutes:
        return ms / 60000.0;
    case TimeDifferenceFormat::Days:
        return ms / 86400000.0;
    case TimeDifferenceFormat::Hours:
    default:
        return ms / 3600000.0;
    }
}

// Positive for a past time, negative for a future one. Since instants are compared, the local
// clock here and the UTC clock in TimeDifferenceFromUtcNow lead to the same difference.
double DateTimeUtilities::TimeDifferenceFromNow(const QDateTime& time, TimeDifferenceFormat format)
{
    return TimeDifference(QDateTime::currentDateTime(), time, format);
}

double DateTimeUtilities::TimeDifferenceFromUtcNow(const QDateTime& time, TimeDifferenceFormat format)
{
    return TimeDifference(QDateTime::currentDateTimeUtc(), time, format);
}

// No zone conversion happens here: a UTC value prints its UTC date, whereas the timestamp variant
// prints the local one.
QString DateTimeUtilities::FromDateTimeToDateString(const QDateTime& dateTime, const QString& format)
{
    return Format(dateTime, format);
}

QString DateTimeUtilities::FromTimeStampToDateString(qint64 timestamp, const QString& format)
{
    return Format(FromUnixTimeToDateTime(timestamp), format);
}

QString DateTimeUtilities::FromDateTimeToTimeString(const QDateTime& dateTime)
{
    return Format(dateTime, u"t"_s);
}

QString DateTimeUtilities::FromTimeStampToTimeString(qint64 timestamp)
{
    return Format(FromUnixTimeToDateTime(timestamp), u"t"_s);
}

QString DateTimeUtilities::FromDateTimeToDateTimeString(const QDateTime& dateTime)
{
    return Format(dateTime, u"g"_s);
}

QString DateTimeUtilities::FromTimeStampToDateTimeString(qint64 timestamp)
{
    return Format(FromUnixTimeToDateTime(timestamp), u"g"_s);
}

// Read from the default locale at each call, so a later change of that locale takes effect.
Qt::DayOfWeek DateTimeUtilities::FirstDayOfWeek()
{
    return QLocale().firstDayOfWeek();
}

} // namespace Qorvalynx::Helpers
