/*
 * Maps the JSON of one standings table onto TournamentTable and generates its parsers. The table's
 * rows, promotions, footnotes and tie rules are nested records with key tables or parsers of their
 * own. The header forward-declares those types, so their full definitions are included here, where
 * the parsers have to create them.
 */
#include "api/model/TournamentTable.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/Promotion.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/TieBreakingRules.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentDescription.h"
#include "api/model/TournamentTableRow.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// Each column set takes two entries, a map of keys and a list with their order. The names are
// uneven for the overall view: TotalTableKeys goes with TableKeysOrder, and FilteredTableKeys with
// FilteredTableKeysOrder. "startDateFormated" and "updatedAtFormated" are spelt with a single t as
// part of the key, so correcting the spelling here would look up a different key.
QORV_JSON_KEYS(TournamentTable,
    JKey<&TournamentTable::Id>("id"),
    JKey<&TournamentTable::UpdatedAt>("updatedAt"),
    JKey<&TournamentTable::Sport>("sport"),
    JKey<&TournamentTable::Category>("category"),
    JKey<&TournamentTable::Season>("season"),
    JKey<&TournamentTable::Tournament>("tournament"),
    JKey<&TournamentTable::StartDate>("startDate"),
    JKey<&TournamentTable::EndDate>("endDate"),
    JKey<&TournamentTable::Name>("name"),
    JKey<&TournamentTable::Round>("round"),
    JKey<&TournamentTable::Slug>("slug"),
    JKey<&TournamentTable::TableRows>("tableRows"),
    JKey<&TournamentTable::TotalTableKeys>("totalTableKeys"),
    JKey<&TournamentTable::HomeTableKeys>("homeTableKeys"),
    JKey<&TournamentTable::AwayTableKeys>("awayTableKeys"),
    JKey<&TournamentTable::FilteredTableKeys>("filteredTableKeys"),
    JKey<&TournamentTable::FilteredHomeTableKeys>("filteredHomeTableKeys"),
    JKey<&TournamentTable::FilteredAwayTableKeys>("filteredAwayTableKeys"),
    JKey<&TournamentTable::TableKeysOrder>("tableKeysOrder"),
    JKey<&TournamentTable::HomeTableKeysOrder>("homeTableKeysOrder"),
    JKey<&TournamentTable::AwayTableKeysOrder>("awayTableKeysOrder"),
    JKey<&TournamentTable::FilteredTableKeysOrder>("filteredTableKeysOrder"),
    JKey<&TournamentTable::FilteredHomeTableKeysOrder>("filteredHomeTableKeysOrder"),
    JKey<&TournamentTable::FilteredAwayTableKeysOrder>("filteredAwayTableKeysOrder"),
    JKey<&TournamentTable::StartDateFormated>("startDateFormated"),
    JKey<&TournamentTable::UpdatedAtFormated>("updatedAtFormated"),
    JKey<&TournamentTable::UpdatedAtTimestamp>("updatedAtTimestamp"),
    JKey<&TournamentTable::Promotions>("promotions"),
    JKey<&TournamentTable::Descriptions>("descriptions"),
    JKey<&TournamentTable::TieBreakingRules>("tieBreakingRules"),
    JKey<&TournamentTable::HasHomeAwayStandings>("hasHomeAwayStandings"))
QORV_JSON_PARSERS(TournamentTable)

} // namespace Qorvalynx::API::Model
