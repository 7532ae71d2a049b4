/*
 * Maps the JSON of a competition's background facts onto UniqueTournamentInfo and generates the
 * parsers. Teams, divisions, facts, media and matches are nested records, so their full types are
 * included here for the parsers to create them.
 */
#include "api/model/UniqueTournamentInfo.h"

#include "api/json/JsonRecord.h"
#include "api/model/EventHighlight.h"
#include "api/model/EventList.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "api/model/UniqueTournamentFact.h"
#include "api/model/UniqueTournamentMostTitles.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// The newcomer and division entries differ by a single word, so check that key and member agree
// when editing: swapping two of the same type would still compile and would fill the wrong list.
QORV_JSON_KEYS(UniqueTournamentInfo,
    JKey<&UniqueTournamentInfo::TitleHolder>("titleHolder"),
    JKey<&UniqueTournamentInfo::MostTitles>("mostTitles"),
    JKey<&UniqueTournamentInfo::Tier>("tier"),
    JKey<&UniqueTournamentInfo::NewcomersFromLower>("newcomersFromLower"),
    JKey<&UniqueTournamentInfo::NewcomersFromUpper>("newcomersFromUpper"),
    JKey<&UniqueTournamentInfo::NewcomersFromOther>("newcomersFromOther"),
    JKey<&UniqueTournamentInfo::LowerDivisions>("lowerDivisions"),
    JKey<&UniqueTournamentInfo::UpperDivisions>("upperDivisions"),
    JKey<&UniqueTournamentInfo::Facts>("facts"),
    JKey<&UniqueTournamentInfo::PrimaryColor>("primaryColor"),
    JKey<&UniqueTournamentInfo::SecondaryColor>("secondaryColor"),
    JKey<&UniqueTournamentInfo::StartDate>("startDate"),
    JKey<&UniqueTournamentInfo::EndDate>("endDate"),
    JKey<&UniqueTournamentInfo::Media>("media"),
    JKey<&UniqueTournamentInfo::FeaturedMatches>("featuredMatches"))
QORV_JSON_PARSERS(UniqueTournamentInfo)

} // namespace Qorvalynx::API::Model
