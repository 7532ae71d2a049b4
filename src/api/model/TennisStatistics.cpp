#include "api/model/TennisStatistics.h"

#include "api/json/JsonRecord.h"

namespace Qorvalynx::API::Model {

// No fixed key table: the values are read under "home"/"away" + the keys named in
// "statisticsItems" (StatisticsReader).
std::span<const JsonKey<TennisStatistics>> TennisStatistics::JsonKeys()
{
    return {};
}

std::shared_ptr<TennisStatistics> TennisStatistics::Parse(JsonReader reader)
{
    auto record = std::make_shared<TennisStatistics>();
    return StatisticsReader::Read(*record, reader.Element(), true) ? record : nullptr;
}

std::shared_ptr<TennisStatistics> TennisStatistics::Parse(const JsonNode& node)
{
    if (!node.IsObject())
        return nullptr;
    auto record = std::make_shared<TennisStatistics>();
    return StatisticsReader::Read(*record, node.Element(), false) ? record : nullptr;
}

} // namespace Qorvalynx::API::Model
