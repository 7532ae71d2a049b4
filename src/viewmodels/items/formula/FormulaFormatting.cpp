/*
 * Builds the flag addresses and time texts that motor-racing rows show. DayMonthTime puts the date
 * in front of what TwelveHourTime returns, while LocalDateTime and LocalNow pass on to the shared
 * date helper and to the clock registered in the container.
 */
#include "viewmodels/items/formula/FormulaFormatting.h"

#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

QString FormulaFormatting::FlagUri(const QString& flag)
{
    if (flag.trimmed().isEmpty())
        return {};
    return u"ms-appx:///Assets/Images/Flags/"_s + QString(flag).replace(u'-', u'_') + u".png"_s;
}

QString FormulaFormatting::TwelveHourTime(const QDateTime& dateTime)
{
    // Noon and midnight both leave 0 here, which a 12-hour clock writes as 12; 14 leaves 2.
    int hour = dateTime.time().hour() % 12;
    if (hour == 0)
        hour = 12;
    return u"%1:%2"_s.arg(hour, 2, 10, QChar(u'0')).arg(dateTime.time().minute(), 2, 10, QChar(u'0'));
}

QString FormulaFormatting::DayMonthTime(const QDateTime& dateTime)
{
    return QLocale().toString(dateTime.date(), u"dd MMM"_s) + u", "_s + TwelveHourTime(dateTime);
}

QDateTime FormulaFormatting::LocalDateTime(qint64 timestamp)
{
    return Helpers::DateTimeUtilities::FromUnixTimeToDateTime(timestamp);
}

QDateTime FormulaFormatting::LocalNow()
{
    return Infrastructure::IoC::Resolve<Infrastructure::IClock>()->Now();
}

} // namespace Qorvalynx::ViewModels::Items
