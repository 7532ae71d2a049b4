/*
 * Maps a reply that carries its competitions either as one list or as sections.
 */
#include "api/model/CategoryTournaments.h"

#include "api/json/JsonRecord.h"
#include "api/model/CategoryTournamentsSection.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentList.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// Type is stored as plain text and the table does not branch on it, so List and Sections must each
// be checked before use.
QORV_JSON_KEYS(CategoryTournaments,
    JKey<&CategoryTournaments::Type>("type"),
    JKey<&CategoryTournaments::Sections>("sections"),
    JKey<&CategoryTournaments::List>("list"),
    JKey<&CategoryTournaments::GoToItem>("goToItem"))
QORV_JSON_PARSERS(CategoryTournaments)

} // namespace Qorvalynx::API::Model
