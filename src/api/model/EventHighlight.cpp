/*
 * Reads a video highlight and passes the result through one address filter, whether it comes from
 * a reader or a node.
 */
#include "api/model/EventHighlight.h"

#include "api/addresses/WebAddress.h"
#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventHighlight,
    JKey<&EventHighlight::Id>("id"),
    JKey<&EventHighlight::Title>("title"),
    JKey<&EventHighlight::Subtitle>("subtitle"),
    JKey<&EventHighlight::Url>("url"),
    JKey<&EventHighlight::ThumbnailUrl>("thumbnailUrl"),
    JKey<&EventHighlight::IsMobileStream>("isMobileStream"),
    JKey<&EventHighlight::CreatedAtTimestamp>("createdAtTimestamp"),
    JKey<&EventHighlight::MediaType>("mediaType"))

namespace {
// The video and its picture are opened and loaded by the views: only http(s) addresses are kept.
std::shared_ptr<EventHighlight> KeepWebAddresses(std::shared_ptr<EventHighlight> highlight)
{
    // A null record is handed back as it is.
    if (highlight) {
        // The two addresses are filtered separately, so losing the picture does not cost the video
        // its address.
        highlight->Url = WebAddressOrNull(highlight->Url);
        highlight->ThumbnailUrl = WebAddressOrNull(highlight->ThumbnailUrl);
    }
    return highlight;
}
} // namespace

// The filter runs on the finished record, so both overloads are written out here. Any further way
// of parsing a highlight must apply it too.
std::shared_ptr<EventHighlight> EventHighlight::Parse(JsonReader reader) { return KeepWebAddresses(JsonRecord::Read<EventHighlight>(reader)); }
std::shared_ptr<EventHighlight> EventHighlight::Parse(const JsonNode& node) { return KeepWebAddresses(JsonRecord::Read<EventHighlight>(node)); }

} // namespace Qorvalynx::API::Model
