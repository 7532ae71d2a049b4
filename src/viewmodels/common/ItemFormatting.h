#pragma once

#include <QDateTime>
#include <QString>

#include <utility>

namespace Qorvalynx::ViewModels::Items {

// Texts the rankings, player and motor-racing items share: flag addresses, numbers and session
// times. Times of day are on the 24-hour clock, as everywhere else in the program: a 12-hour time
// without a day-period marker would show a 15:00 session at "03:00", before one at 11:00.
class ItemFormatting
{
public:
    ItemFormatting() = delete;

    // "ms-appx:///Assets/Images/Flags/" + the name with "-" written as "_" + ".png"; a null text for
    // a null, empty or blank name.
    static QString FlagUri(const QString& flag);
    // "HH:mm" on the 24-hour clock (14:05 gives "14:05", 00:30 gives "00:30").
    static QString ClockTime(const QDateTime& dateTime);
    // "dd MMM, HH:mm" in the current locale.
    static QString DayMonthTime(const QDateTime& dateTime);
    // The local date and time of a Unix timestamp.
    static QDateTime LocalDateTime(qint64 timestamp);
    // The local now, from the application's clock.
    static QDateTime LocalNow();
    // "0.##" in the current locale: at most two decimals, no trailing zeros, no group separators.
    static QString UpToTwoDecimals(double value);
    // Divides by 1,000 while the whole part stays at least 1; the number of divisions gives the
    // magnitude: "K", "M", "B", else empty. The first part is the rest formatted "0.##".
    static std::pair<QString, QString> ReduceByThousands(double value);
};

} // namespace Qorvalynx::ViewModels::Items
