/*
 * Maps a category's keys to its counters, its integer lists and one nested sport record, whose
 * full type is included here for the reading code.
 */
#include "api/model/Category.h"

#include "api/json/JsonRecord.h"
#include "api/model/Sport.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// TournamentIds and Mcc are optional lists, so they can be absent, whereas the counters fall back
// to the zero set in the header.
QORV_JSON_KEYS(Category,
    JKey<&Category::Id>("id"),
    JKey<&Category::Sport>("sport"),
    JKey<&Category::Name>("name"),
    JKey<&Category::LiveEvents>("liveEvents"),
    JKey<&Category::TotalEvents>("totalEvents"),
    JKey<&Category::TotalVideos>("totalVideos"),
    JKey<&Category::TotalStreamVideos>("totalStreamVideos"),
    JKey<&Category::TotalEventPlayerStatistics>("totalEventPlayerStatistics"),
    JKey<&Category::TournamentIds>("tournamentIds"),
    JKey<&Category::Mcc>("mcc"),
    JKey<&Category::Priority>("priority"),
    JKey<&Category::Flag>("flag"))
QORV_JSON_PARSERS(Category)

} // namespace Qorvalynx::API::Model
