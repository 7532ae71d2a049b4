/*
 * Turns the text parts of a request into numbers. Each helper tells of bad input in its result, -1
 * or nullopt, and leaves the answer to its caller.
 */
#include "Endpoints.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService::Endpoints {

int SportIndex(const QString& slug)
{
    const SportProfile* p = FindSportProfile(slug);
    return p ? p->Index : -1;
}

std::optional<int> ParseId(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    // toInt reads "+5" as 5, so the plus needs its own test.
    if (!ok || text.startsWith(u'+'))
        return std::nullopt;
    return v;
}

std::optional<int> ParseDay(const QString& text)
{
    const QDate date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!date.isValid())
        return std::nullopt;
    return Schedule::DayNumber(QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

} // namespace Qorvalynx::SampleService::Endpoints
