/*
 * Binds one side's score to its JSON keys and looks up a period's score by its JSON name. The
 * lookup covers the periods, extra times, overtime and penalties, but not normal time, the
 * aggregate or the tie-breaks, which are read from their own fields.
 */
#include "api/model/Score.h"

#include "api/json/JsonRecord.h"
#include "api/model/InningScore.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Score,
    JKey<&Score::Current>("current"),
    JKey<&Score::Period1>("period1"),
    JKey<&Score::Period2>("period2"),
    JKey<&Score::Period3>("period3"),
    JKey<&Score::Period4>("period4"),
    JKey<&Score::Period5>("period5"),
    JKey<&Score::Point>("point"),
    JKey<&Score::Normaltime>("normaltime"),
    JKey<&Score::Extra1>("extra1"),
    JKey<&Score::Extra2>("extra2"),
    JKey<&Score::Overtime>("overtime"),
    JKey<&Score::Penalties>("penalties"),
    JKey<&Score::Aggregated>("aggregated"),
    JKey<&Score::Period1TieBreak>("period1TieBreak"),
    JKey<&Score::Period2TieBreak>("period2TieBreak"),
    JKey<&Score::Period3TieBreak>("period3TieBreak"),
    JKey<&Score::Period4TieBreak>("period4TieBreak"),
    JKey<&Score::Period5TieBreak>("period5TieBreak"),
    JKey<&Score::Innings>("innings"),
    JKey<&Score::Hits>("hits"),
    JKey<&Score::Errors>("errors"))
QORV_JSON_PARSERS(Score)

std::optional<int> Score::GetPeriodScore(const QString& periodName) const
{
    // Just a null name throws; an empty but non-null one runs through the comparisons and ends
    // without a value.
    if (periodName.isNull())
        throw std::invalid_argument("periodName");
    // The match is exact and case-sensitive: with Period1 = 3, "period1" gives 3, while "Period1"
    // gives no value.
    if (periodName == u"period1"_s) return Period1;
    if (periodName == u"period2"_s) return Period2;
    if (periodName == u"period3"_s) return Period3;
    if (periodName == u"period4"_s) return Period4;
    if (periodName == u"period5"_s) return Period5;
    if (periodName == u"extra1"_s) return Extra1;
    if (periodName == u"extra2"_s) return Extra2;
    if (periodName == u"overtime"_s) return Overtime;
    if (periodName == u"penalties"_s) return Penalties;
    // A caller can't tell this result from that of a known period whose score is unset.
    return std::nullopt;
}

} // namespace Qorvalynx::API::Model
