/*
 * Reads a titled section of competitions; the streaming form adds a step after the shared record
 * reader.
 */
#include "api/model/CategoryTournamentsSection.h"

#include "api/json/JsonRecord.h"
#include "api/model/Tournament.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// GoToItem has no key here, so parsing leaves it false.
QORV_JSON_KEYS(CategoryTournamentsSection,
    JKey<&CategoryTournamentsSection::Title>("title"),
    JKey<&CategoryTournamentsSection::Tournaments>("tournaments"))

std::shared_ptr<CategoryTournamentsSection> CategoryTournamentsSection::Parse(JsonReader reader)
{
    // The result is tested for null before its list is touched.
    auto section = JsonRecord::Read<CategoryTournamentsSection>(reader);
    // Read as a tournament list, which gives no list for an empty array.
    if (section && section->Tournaments && section->Tournaments->isEmpty())
        section->Tournaments.reset();
    return section;
}

std::shared_ptr<CategoryTournamentsSection> CategoryTournamentsSection::Parse(const JsonNode& node)
{
    // No reset follows here, so callers should accept both an absent and an empty Tournaments
    // list.
    return JsonRecord::Read<CategoryTournamentsSection>(node);
}

} // namespace Qorvalynx::API::Model
