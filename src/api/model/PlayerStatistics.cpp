/*
 * Binds the statistic groups and the average rating to their JSON keys; each group is a
 * PlayerStatisticGroup, which has its own hand-written parser.
 */
#include "api/model/PlayerStatistics.h"

#include "api/json/JsonRecord.h"
#include "api/model/PlayerStatisticGroup.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PlayerStatistics,
    JKey<&PlayerStatistics::Groups>("groups"),
    JKey<&PlayerStatistics::AvgRating>("avgRating"))
QORV_JSON_PARSERS(PlayerStatistics)

} // namespace Qorvalynx::API::Model
