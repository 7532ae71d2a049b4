/*
 * Stateless conversions from match values to yes-or-no answers and display text. The two
 * comparisons accept missing objects, and the number formatters build on each other in nothing, so
 * they can be called in any order. Results depend on the arguments alone, except for the grouped
 * number, which also follows the application's default locale.
 */
#include "viewmodels/match/EventDisplayHelpers.h"

#include "api/model/IQorvalynxModel.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

bool EventDisplayHelpers::IsSport(const std::shared_ptr<API::Model::Sport>& sport,
                                  const std::shared_ptr<API::Model::Sport>& fixed)
{
    // Both pointers are tested before the objects are compared by value, so separate instances can
    // match, while two missing ones do not.
    return sport && fixed && *sport == *fixed;
}

bool EventDisplayHelpers::IsStatus(const std::shared_ptr<API::Model::Status>& status,
                                   const std::shared_ptr<API::Model::Status>& fixed)
{
    return status && fixed && *status == *fixed;
}

QString EventDisplayHelpers::FormatLength(qint64 seconds)
{
    // Integer division drops leftover seconds: 3599 gives "59m", and 5400 gives 1 hour and 1800 /
    // 60 = 30 minutes.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    if (hours == 0)
        return u"%1m"_s.arg(minutes);
    return u"%1h %2m"_s.arg(hours).arg(minutes);
}

QString EventDisplayHelpers::TwoDigits(qint64 value)
{
    // The sign is taken off first so that padding counts digits only: -5 becomes "5", then "05",
    // then "-05".
    const qint64 magnitude = value < 0 ? -value : value;
    QString digits = QString::number(magnitude);
    if (digits.size() < 2)
        digits.prepend(u'0');
    return value < 0 ? u"-"_s + digits : digits;
}

QString EventDisplayHelpers::OptionalText(const std::optional<int>& value)
{
    return value ? QString::number(*value) : u""_s;
}

QString EventDisplayHelpers::GroupedNumber(qint64 value)
{
    return QLocale().toString(value);
}

} // namespace Qorvalynx::ViewModels::Items
