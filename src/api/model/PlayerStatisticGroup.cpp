/*
 * Reads a statistics group by hand, because its values are loose keys beside the fixed ones. Both
 * Parse overloads go through ReadGroup, which collects the loose keys, reads the list of
 * statistics and then keeps only the listed values. The strict flag selects how text is read and
 * whether nested values are rejected. A group may hold another in "more", which is read by
 * recursion.
 */
#include "api/model/PlayerStatisticGroup.h"

#include "api/json/JsonRecord.h"

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PlayerStatisticGroup,
    JKey<&PlayerStatisticGroup::GroupName>("groupName"),
    JKey<&PlayerStatisticGroup::More>("more"))

namespace {

std::shared_ptr<PlayerStatisticGroup> ReadGroup(simdjson::dom::element element, bool strict)
{
    if (KindOf(element) != JsonKind::Object)
        return nullptr;
    auto group = std::make_shared<PlayerStatisticGroup>();
    bool found = false;
    JsonMap<QString> values;
    // Strict reading leaves type checks to ReadString; the other mode converts the value and uses
    // an empty string when there is no result.
    auto text = [strict](simdjson::dom::element value) {
        return strict ? JsonReaderExtensions::ReadString(JsonReader(value)) : JsonConvert::ToString(value).value_or(QString());
    };
    for (auto field : simdjson::dom::object(element)) {
        const std::string_view key = field.key;
        if (key == "groupName") {
            group->GroupName = text(field.value);
            found = true;
        } else if (key == "more") {
            group->More = ReadGroup(field.value, strict);
            found = true;
        } else if (key == "statisticsItems") {
            // A "statisticsItems" that is not an array still sets an empty list, so the check
            // after the loop passes but no value is kept.
            QList<std::pair<QString, QString>> items;
            if (KindOf(field.value) == JsonKind::Array) {
                for (auto entry : simdjson::dom::array(field.value)) {
                    auto names = strict ? JsonParser::ParseDictionary<QString>(JsonReader(entry))
                                        : JsonParser::ParseDictionary<QString>(JsonNode(nullptr, entry));
                    if (!names)
                        continue;
                    // An entry such as {"goals": "Goals"} gives the pair ("goals", "Goals");
                    // appending in array order keeps the display order.
                    for (const auto& pair : *names)
                        items.append(pair);
                }
            }
            group->StatisticsItems = std::move(items);
            found = true;
        } else {
            if (strict && (KindOf(field.value) == JsonKind::Object || KindOf(field.value) == JsonKind::Array))
                throw JsonReadError("Unexpected token when reading a statistic value.");
            // Any other key counts as a statistic value and may occur once per group. It does not
            // set found.
            if (!values.Add(ToQString(key), text(field.value)))
                throw JsonReadError("An item with the same key has already been added.");
        }
    }
    if (!values.IsEmpty() && !group->StatisticsItems)
        throw JsonReadError("Statistic values without the list of statistics.");
    // Filtering waits until the whole object is read, since a value may come before the list that
    // names it. With "goals" and "shots" present and only "goals" listed, "shots" is dropped.
    JsonMap<QString> kept;
    if (group->StatisticsItems) {
        for (const auto& [key, value] : values) {
            const bool listed = std::any_of(group->StatisticsItems->cbegin(), group->StatisticsItems->cend(),
                                            [&key](const auto& item) { return item.first == key; });
            if (listed)
                kept.Add(key, value);
        }
    }
    group->StatisticsValues = std::move(kept);
    // An object with none of the three known keys, such as {}, gives null and not an empty group.
    return found ? group : nullptr;
}

} // namespace

std::shared_ptr<PlayerStatisticGroup> PlayerStatisticGroup::Parse(JsonReader reader)
{
    return ReadGroup(reader.Element(), true);
}

// The object check comes first, so Element() is only asked of a node that holds an object.
std::shared_ptr<PlayerStatisticGroup> PlayerStatisticGroup::Parse(const JsonNode& node)
{
    return node.IsObject() ? ReadGroup(node.Element(), false) : nullptr;
}

} // namespace Qorvalynx::API::Model
