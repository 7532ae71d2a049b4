/*
 * Turns flags, times and numbers into display texts. Flags, timestamps and the current time are
 * delegated to shared helpers, while the longer texts build on the short ones: the dated time on
 * the clock time, the reduced number on the two-decimal format.
 */
#include "viewmodels/common/ItemFormatting.h"

#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "services/analytics/AssetsHelper.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

QString ItemFormatting::FlagUri(const QString& flag)
{
    return Services::AssetsHelper::FromCategoryFlag(flag);
}

QString ItemFormatting::ClockTime(const QDateTime& dateTime)
{
    return u"%1:%2"_s.arg(dateTime.time().hour(), 2, 10, QChar(u'0')).arg(dateTime.time().minute(), 2, 10, QChar(u'0'));
}

QString ItemFormatting::DayMonthTime(const QDateTime& dateTime)
{
    return QLocale().toString(dateTime.date(), u"dd MMM"_s) + u", "_s + ClockTime(dateTime);
}

QDateTime ItemFormatting::LocalDateTime(qint64 timestamp)
{
    return Helpers::DateTimeUtilities::FromUnixTimeToDateTime(timestamp);
}

QDateTime ItemFormatting::LocalNow()
{
    return Infrastructure::IoC::Resolve<Infrastructure::IClock>()->Now();
}

QString ItemFormatting::UpToTwoDecimals(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', 2);
    const QString point = locale.decimalPoint();
    // The loop stops at the decimal point, so zeros of the whole part survive: "100.00" becomes
    // "100." and then "100", while "2.50" becomes "2.5".
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    // A value such as -0.001 rounds to "-0.00" and is trimmed to "-0".
    if (text == u"-0"_s)
        text = u"0"_s;
    return text;
}

std::pair<QString, QString> ItemFormatting::ReduceByThousands(double value)
{
    int divisions = 0;
    // 1,234,567 is divided twice and gives "1.23" with "M"; abs lets -2,500 become "-2.5" with
    // "K".
    while (std::abs(value / 1000.0) >= 1.0) {
        value /= 1000.0;
        ++divisions;
    }
    const QString magnitude = divisions == 1 ? u"K"_s : divisions == 2 ? u"M"_s : divisions == 3 ? u"B"_s : u""_s;
    return { UpToTwoDecimals(value), magnitude };
}

} // namespace Qorvalynx::ViewModels::Items
