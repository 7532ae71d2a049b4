/*
 * Pins down how one static helper converts between Unix seconds and date-times, finds day
 * boundaries and zone offsets, and writes dates and times as text. Reference instants are mostly
 * built in UTC, and the current time and zone are passed in as arguments, so the day and offset
 * checks do not depend on the machine's clock or zone. Where a text depends on the machine's
 * locale, two calls are compared with each other instead of with a fixed string. The last two
 * tests change the process-wide default locale and put it back before they end.
 */
#include <gtest/gtest.h>

#include "foundation/helpers/DateTimeUtilities.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;
using Qorvalynx::Helpers::DateTimeUtilities;
using Qorvalynx::Helpers::TimeDifferenceFormat;

namespace {

// Builds a whole-minute UTC instant, so that expected values do not shift with the zone of the
// machine running the tests.
QDateTime Utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

} // namespace

TEST(DateTimeUtilities, ConvertsBetweenTimestampsAndDateTimes)
{
    const QDateTime epoch = DateTimeUtilities::FromUnixTimeToUtcDateTime(0);
    EXPECT_EQ(epoch, Utc(1970, 1, 1, 0, 0));
    EXPECT_EQ(epoch.timeSpec(), Qt::UTC);
    EXPECT_EQ(DateTimeUtilities::FromDateTimeToUnixTime(epoch), 0);
    // 1709251200 is 19783 days of 86400 seconds, so it falls exactly on a UTC midnight.
    EXPECT_EQ(DateTimeUtilities::FromDateTimeToUnixTime(Utc(2024, 3, 1, 0, 0)), 1709251200);
    // A local value names the same instant.
    const QDateTime local = DateTimeUtilities::FromUnixTimeToDateTime(1709251200);
    EXPECT_EQ(local.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(DateTimeUtilities::FromDateTimeToUnixTime(local), 1709251200);
    // Fractions of a second are truncated towards zero on both sides of the epoch.
    EXPECT_EQ(DateTimeUtilities::FromDateTimeToUnixTime(epoch.addMSecs(1999)), 1);
    // Rounding down would give -2 here; truncation gives -1.
    EXPECT_EQ(DateTimeUtilities::FromDateTimeToUnixTime(epoch.addMSecs(-1999)), -1);
}

TEST(DateTimeUtilities, ExtractDateTimestampGivesTheStartOfTheUtcDay)
{
    // Timestamps before the epoch must round down to the earlier midnight: -1 belongs to the day
    // starting at -86400, while plain integer division would put it at 0. The last pair is 84600
    // seconds, or 23:30, into its day.
    const std::pair<qint64, qint64> cases[] = {
        {0, 0}, {86399, 0}, {86400, 86400}, {-1, -86400}, {-86400, -86400}, {1709335800, 1709251200},
    };
    for (const auto& [timestamp, expected] : cases)
        EXPECT_EQ(DateTimeUtilities::ExtractDateTimestamp(timestamp), expected) << timestamp;
}

TEST(DateTimeUtilities, TodayFollowsUtcForTimestampsAndTheLocalCalendarForIsToday)
{
    const QTimeZone utcPlusOne(3600);
    const QTimeZone utc(0);
    // 10:00 UTC on 2 March; 23:30 UTC on 1 March is 00:30 on 2 March at UTC+01:00.
    const QDateTime now = Utc(2024, 3, 2, 10, 0);
    const qint64 yesterdayLate = Utc(2024, 3, 1, 23, 30).toSecsSinceEpoch();
    // At UTC+01:00 both instants fall on 2 March (00:30 and 11:00); read in UTC they fall on 1 and
    // 2 March. Only the zone argument differs between the two calls.
    EXPECT_TRUE(DateTimeUtilities::IsTimestampFromToday(yesterdayLate, now, utcPlusOne));
    EXPECT_FALSE(DateTimeUtilities::IsTimestampFromToday(yesterdayLate, now, utc));

    // 00:30 on 2 March at UTC+02:00 is 22:30 UTC on 1 March: the UTC day is still 1 March.
    const QTimeZone utcPlusTwo(7200);
    const QDateTime lateUtc = Utc(2024, 3, 1, 22, 30);
    EXPECT_EQ(DateTimeUtilities::TodayTimestamp(lateUtc), Utc(2024, 3, 1, 0, 0).toSecsSinceEpoch());
    // At UTC+02:00 the two instants are 10:00 and 00:30 on 2 March. The answer is true although
    // the timestamp lies later than "now" and on another UTC day, so the test is for the same
    // local calendar day, not for elapsed time.
    EXPECT_TRUE(DateTimeUtilities::IsTimestampFromToday(Utc(2024, 3, 2, 8, 0).toSecsSinceEpoch(), lateUtc, utcPlusTwo));
}

TEST(DateTimeUtilities, TimeDifferenceInEachUnit)
{
    const QDateTime start = Utc(2024, 3, 1, 12, 0);
    const QDateTime end = start.addSecs(90 * 60);
    // Without a format argument the result is in hours, as a fraction: 5400 seconds are 1.5.
    EXPECT_DOUBLE_EQ(DateTimeUtilities::TimeDifference(end, start), 1.5);
    EXPECT_DOUBLE_EQ(DateTimeUtilities::TimeDifference(end, start, TimeDifferenceFormat::Minutes), 90.0);
    EXPECT_DOUBLE_EQ(DateTimeUtilities::TimeDifference(end, start, TimeDifferenceFormat::Seconds), 5400.0);
    EXPECT_DOUBLE_EQ(DateTimeUtilities::TimeDifference(end, start, TimeDifferenceFormat::Milliseconds), 5400000.0);
    EXPECT_DOUBLE_EQ(DateTimeUtilities::TimeDifference(end, start, TimeDifferenceFormat::Days), 5400.0 / 86400.0);
    // The result is the first argument minus the second, so swapping them turns the sign.
    EXPECT_DOUBLE_EQ(DateTimeUtilities::TimeDifference(start, end), -1.5);
    // 42 is none of the units used above; the expected answer is the same as for the default,
    // hours.
    EXPECT_DOUBLE_EQ(DateTimeUtilities::TimeDifference(end, start, static_cast<TimeDifferenceFormat>(42)), 1.5);
}

TEST(DateTimeUtilities, OffsetsAreSecondsEastOfGreenwich)
{
    EXPECT_EQ(DateTimeUtilities::GetTimeZoneOffsetForDate(Utc(2024, 3, 1, 12, 0), QTimeZone(7200)), 7200);
    EXPECT_EQ(DateTimeUtilities::GetTimeZoneOffsetForDate(Utc(2024, 3, 1, 12, 0), QTimeZone(-5 * 3600)), -18000);

    const QTimeZone berlin("Europe/Berlin");
    // The fixed offsets above need no zone data and are checked first; only the daylight-saving
    // part is skipped when the named zone cannot be loaded.
    if (!berlin.isValid())
        GTEST_SKIP() << "no time-zone database";
    // Daylight saving time starts at 01:00 UTC on 31 March 2024: midnight still had +01:00.
    const QDateTime afternoon = Utc(2024, 3, 31, 12, 0);
    // Both calls get the same arguments, yet differ by an hour: this one takes the offset at the
    // start of the day, the next one at the given instant, 12:00 UTC, when summer time already
    // applies.
    EXPECT_EQ(DateTimeUtilities::GetCurrentTimeZoneOffset(afternoon, berlin), 3600);
    EXPECT_EQ(DateTimeUtilities::GetTimeZoneOffsetForDate(afternoon, berlin), 7200);
}

TEST(DateTimeUtilities, DateTextsUseTheShortPatternsByDefault)
{
    const qint64 timestamp = 1709294400;
    EXPECT_EQ(DateTimeUtilities::FromTimeStampToDateString(timestamp),
              DateTimeUtilities::FromTimeStampToDateString(timestamp, u"d"_s));
    const QDateTime dateTime = DateTimeUtilities::FromUnixTimeToDateTime(timestamp);
    EXPECT_EQ(DateTimeUtilities::FromDateTimeToDateString(dateTime, u"yyyy-MM-dd"_s),
              dateTime.toString(u"yyyy-MM-dd"_s));
    // The combined text is the date text, one space and the time text, whatever the current locale
    // makes of each part.
    EXPECT_EQ(DateTimeUtilities::FromTimeStampToDateTimeString(timestamp),
              DateTimeUtilities::FromTimeStampToDateString(timestamp) + u' '
                  + DateTimeUtilities::FromTimeStampToTimeString(timestamp));
}

TEST(DateTimeUtilities, ShortTimeShowsHoursAndMinutesOnly)
{
    // The C locale's own short pattern has seconds; a twelve-hour locale keeps its day-half mark.
    const QTime time(19, 30, 45);
    EXPECT_EQ(DateTimeUtilities::ShortTimeString(time, QLocale::c()), u"19:30"_s);
    const QString american = DateTimeUtilities::ShortTimeString(time, QLocale(QLocale::English, QLocale::UnitedStates));
    // Only the two ends are compared, because the separator before the day-half mark comes from
    // the locale data and may not be a plain space.
    EXPECT_TRUE(american.startsWith(u"7:30"_s)) << american.toStdString();
    EXPECT_TRUE(american.endsWith(u"PM"_s)) << american.toStdString();
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Finnish), QLocale(QLocale::Japanese)})
        EXPECT_FALSE(DateTimeUtilities::ShortTimePattern(locale).contains(u's')) << locale.name().toStdString();

    // "t" and the time texts follow the user's locale.
    const QLocale saved;
    // The default locale is shared by the whole process. The checks up to the restoring call are
    // EXPECT ones, which carry on after a failure, so the old locale is put back even when one of
    // them fails.
    QLocale::setDefault(QLocale::c());
    const QDateTime evening(QDate(2026, 5, 2), time);
    EXPECT_EQ(DateTimeUtilities::FromDateTimeToDateString(evening, u"t"_s), u"19:30"_s);
    EXPECT_EQ(DateTimeUtilities::FromDateTimeToTimeString(evening), u"19:30"_s);
    EXPECT_TRUE(DateTimeUtilities::FromDateTimeToDateTimeString(evening).endsWith(u" 19:30"_s));
    QLocale::setDefault(saved);
}

// "M" is the culture's month and day: its long date without the weekday and the year.
TEST(DateTimeUtilities, MonthDayFollowsTheCulture)
{
    const struct
    {
        QLocale locale;
        // Words inside a pattern must be quoted: without the quotes in "d 'de' MMMM", the d of
        // "de" would be read as the day number.
        QString pattern;
        QString text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"MMMM d"_s, u"August 6"_s},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), u"d MMMM"_s, u"6 August"_s},
        {QLocale(QLocale::German, QLocale::Germany), u"d. MMMM"_s, u"6. August"_s},
        {QLocale(QLocale::Spanish, QLocale::Spain), u"d 'de' MMMM"_s, u"6 de agosto"_s},
        {QLocale(QLocale::Hungarian, QLocale::Hungary), u"MMMM d."_s, u"augusztus 6."_s},
        {QLocale(QLocale::Russian, QLocale::Russia), u"d MMMM"_s, u"6 августа"_s},
        {QLocale(QLocale::Japanese, QLocale::Japan), u"M月d日"_s, u"8月6日"_s},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), u"M월 d일"_s, u"8월 6일"_s},
        {QLocale::c(), u"d MMMM"_s, u"6 August"_s},
    };
    const QLocale saved;
    const QDateTime day(QDate(2024, 8, 6), QTime(12, 0));
    for (const auto& c : cases) {
        // Adds the locale's name to a failure message, since the loop runs the same two checks for
        // each row.
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(DateTimeUtilities::MonthDayPattern(c.locale), c.pattern);
        // "M" takes its pattern from the default locale rather than from an argument, so each row
        // has to install its own first.
        QLocale::setDefault(c.locale);
        EXPECT_EQ(DateTimeUtilities::FromDateTimeToDateString(day, u"M"_s), c.text);
    }
    QLocale::setDefault(saved);
}
