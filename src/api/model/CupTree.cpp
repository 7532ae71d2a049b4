/*
 * Maps a knock-out bracket to its JSON keys. The reader overload checks the kind of the name
 * before the shared record read starts.
 */
#include "api/model/CupTree.h"

#include "api/json/JsonRecord.h"
#include "api/model/Round.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(CupTree,
    JKey<&CupTree::Name>("name"),
    JKey<&CupTree::CurrentRound>("currentRound"),
    JKey<&CupTree::Rounds>("rounds"),
    JKey<&CupTree::Type>("type"),
    JKey<&CupTree::Id>("id"))

std::shared_ptr<CupTree> CupTree::Parse(JsonReader reader)
{
    // The name is taken as a text without conversion: any other scalar fails the read.
    if (reader.IsObject()) {
        // Looks at each field in turn, so a repeated name is checked each time: 7 throws, while
        // null or a missing name passes.
        for (auto field : simdjson::dom::object(reader.Element())) {
            if (field.key == "name") {
                const auto kind = KindOf(field.value);
                if (kind != JsonKind::String && kind != JsonKind::Null)
                    throw JsonReadError("Unexpected token when reading the cup tree name.");
            }
        }
    }
    // Input that is not an object skips the check and is left to this read.
    return JsonRecord::Read<CupTree>(reader);
}

std::shared_ptr<CupTree> CupTree::Parse(const JsonNode& node) { return JsonRecord::Read<CupTree>(node); }

} // namespace Qorvalynx::API::Model
