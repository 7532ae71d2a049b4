#pragma once

#include <QDateTime>
#include <QString>

namespace Qorvalynx::ViewModels::Items {

// The texts the motor-racing items share: flag addresses and session times. Times of day are on the
// 12-hour clock without a day-period marker, as every motor-racing time text is.
class FormulaFormatting
{
public:
    FormulaFormatting() = delete;

    // "ms-appx:///Assets/Images/Flags/" + the name with "-" written as "_" + ".png"; a null text for
    // a null, empty or blank name.
    static QString FlagUri(const QString& flag);
    // "hh:mm" on the 12-hour clock (14:05 gives "02:05", 00:30 gives "12:30").
    static QString TwelveHourTime(const QDateTime& dateTime);
    // "dd MMM, hh:mm" in the current locale, 12-hour clock.
    static QString DayMonthTime(const QDateTime& dateTime);
    // The local date and time of a Unix timestamp.
    static QDateTime LocalDateTime(qint64 timestamp);
    // The local now, from the application's clock.
    static QDateTime LocalNow();
};

} // namespace Qorvalynx::ViewModels::Items
