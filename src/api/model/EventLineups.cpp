/*
 * Reads and writes the line-ups of a match. The specialization at the top handles maps from a key
 * to a list of incidents, handing each list to the existing list reader or writer. It stands
 * before the key table because a template must be specialized before its first use. The home and
 * away players pass through setters that filter and sort them.
 */
#include "api/model/EventLineups.h"

#include "api/json/JsonRecord.h"
#include "api/model/Incident.h"
#include "api/model/LineupsColor.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/Manager.h"
#include "api/model/Substitute.h"
#include "api/model/TeamAverageRatings.h"

namespace Qorvalynx::API {

// The incident maps of a line-up: each value is an array of incidents.
template <>
struct JsonValueKind<std::optional<Model::EventLineups::IncidentMap>>
{
    using Incidents = std::optional<QList<std::shared_ptr<Model::Incident>>>;
    using Map = Model::EventLineups::IncidentMap;

    static Incidents ReadStrictList(JsonReader reader)
    {
        return JsonValueKind<Incidents>::ReadStrict(reader.Element());
    }
    static Incidents ReadLenientList(const JsonNode& node)
    {
        // When the lenient read gives no result, the value becomes an absent list and no error is
        // raised here.
        auto list = JsonValueKind<Incidents>::ReadLenient(node);
        return list ? *list : Incidents();
    }
    static std::optional<Map> ReadStrict(simdjson::dom::element e)
    {
        return JsonParser::ParseDictionary<Incidents>(JsonReader(e), &ReadStrictList);
    }
    static std::optional<std::optional<Map>> ReadLenient(const JsonNode& n)
    {
        return JsonParser::ParseDictionary<Incidents>(n, &ReadLenientList);
    }
    static nlohmann::ordered_json Write(const std::optional<Map>& v, const JsonWriteOptions& o)
    {
        // An absent map is written as null, while a present but empty one becomes an empty object.
        if (!v)
            return nullptr;
        // The ordered object keeps insertion order, so the output follows the order of the map.
        auto object = nlohmann::ordered_json::object();
        for (const auto& [key, list] : *v)
            object[key.toStdString()] = JsonValueKind<Incidents>::Write(list, o);
        return object;
    }
};

} // namespace Qorvalynx::API

namespace Qorvalynx::API::Model {

// Works on a new list and leaves the input as it was. Positions 3, none, 1 and 0 come out as 1, 3.
EventLineups::PlayerList EventLineups::SortLineupsPlayerList(const PlayerList& players)
{
    PlayerList kept;
    for (const auto& player : players) {
        // A missing position counts as 0 and is dropped along with null entries.
        if (player && player->Position.value_or(0) > 0)
            kept.append(player);
    }
    // Dereferencing without tests is valid here because the filter above kept only non-null
    // players with a position.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return *a->Position < *b->Position; });
    return kept;
}

// Home and away name a setter beside the getter because their lists are private; storing through
// it is what keeps them sorted.
QORV_JSON_KEYS(EventLineups,
    JKey<&EventLineups::Home, &EventLineups::SetHome>("home"),
    JKey<&EventLineups::Away, &EventLineups::SetAway>("away"),
    JKey<&EventLineups::HomeFormation>("homeFormation"),
    JKey<&EventLineups::AwayFormation>("awayFormation"),
    JKey<&EventLineups::HomeSubstitutes>("homeSubstitutes"),
    JKey<&EventLineups::AwaySubstitutes>("awaySubstitutes"),
    JKey<&EventLineups::HomeIncidents>("homeIncidents"),
    JKey<&EventLineups::AwayIncidents>("awayIncidents"),
    JKey<&EventLineups::HomeColor>("homeColor"),
    JKey<&EventLineups::AwayColor>("awayColor"),
    JKey<&EventLineups::HomeManager>("homeManager"),
    JKey<&EventLineups::AwayManager>("awayManager"),
    JKey<&EventLineups::TeamAverageRatings>("teamAverageRatings"))
QORV_JSON_PARSERS(EventLineups)

} // namespace Qorvalynx::API::Model
