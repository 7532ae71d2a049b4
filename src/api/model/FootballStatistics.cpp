#include "api/model/FootballStatistics.h"

#include "api/json/JsonRecord.h"

namespace Qorvalynx::API::Model {

// No fixed key table: the values are read under "home"/"away" + the keys named in
// "statisticsItems" (StatisticsReader).
std::span<const JsonKey<FootballStatistics>> FootballStatistics::JsonKeys()
{
    return {};
}

std::shared_ptr<FootballStatistics> FootballStatistics::Parse(JsonReader reader)
{
    auto record = std::make_shared<FootballStatistics>();
    return StatisticsReader::Read(*record, reader.Element(), true) ? record : nullptr;
}

std::shared_ptr<FootballStatistics> FootballStatistics::Parse(const JsonNode& node)
{
    if (!node.IsObject())
        return nullptr;
    auto record = std::make_shared<FootballStatistics>();
    return StatisticsReader::Read(*record, node.Element(), false) ? record : nullptr;
}

} // namespace Qorvalynx::API::Model
