/*
 * Maps a footnote's text and its optional map of translations to their JSON keys and generates the
 * parsers that use them.
 */
#include "api/model/TournamentDescription.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(TournamentDescription,
    JKey<&TournamentDescription::Description>("description"),
    JKey<&TournamentDescription::DescriptionTranslations>("descriptionTranslations"))
QORV_JSON_PARSERS(TournamentDescription)

} // namespace Qorvalynx::API::Model
