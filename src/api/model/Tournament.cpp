/*
 * Maps tournament JSON onto its fields and supplies two fallbacks, one for the sport and one for
 * the name to show. Season, LastRefreshTimestamp and the sport have no key in the table, so other
 * code must set them.
 */
#include "api/model/Tournament.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"

namespace Qorvalynx::API::Model {

std::shared_ptr<Model::Sport> Tournament::Sport() const
{
    // A sport that is already set wins, and a later change of Category does not replace it. While
    // none is found nothing is stored, so the next call looks again.
    if (!_sport && Category && Category->Sport)
        _sport = Category->Sport;
    return _sport;
}

QString Tournament::UniqueNameOrName() const
{
    // Trimming serves the test alone: " " gives Name, but " Cup " is returned with its blanks.
    return UniqueName.trimmed().isEmpty() ? Name : UniqueName;
}

QORV_JSON_KEYS(Tournament,
    JKey<&Tournament::Id>("id"),
    JKey<&Tournament::Category>("category"),
    JKey<&Tournament::Name>("name"),
    JKey<&Tournament::TennisSeasonName>("tennisSeasonName"),
    JKey<&Tournament::Order>("order"),
    JKey<&Tournament::Priority>("priority"),
    JKey<&Tournament::UniqueId>("uniqueId"),
    JKey<&Tournament::UniqueName>("uniqueName"),
    JKey<&Tournament::HasEventPlayerStatistics>("hasEventPlayerStatistics"),
    JKey<&Tournament::HasEventPlayerHeatMap>("hasEventPlayerHeatMap"),
    JKey<&Tournament::IsActive>("isActive"))
QORV_JSON_PARSERS(Tournament)

} // namespace Qorvalynx::API::Model
