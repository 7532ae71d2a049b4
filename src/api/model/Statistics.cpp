/*
 * Turns a flat JSON object into rows of home and away values. One pass over the fields collects
 * the names and the side values, and a second step joins them, because the values may stand before
 * the names.
 */
#include "api/model/Statistics.h"

#include "api/json/JsonParser.h"
#include "api/json/JsonReaderExtensions.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

bool StatisticsReader::Read(Statistics& record, simdjson::dom::element element, bool strict)
{
    if (KindOf(element) != JsonKind::Object)
        return false;
    // The presence of the "statisticsItems" key is what counts, whatever its value holds.
    bool seen = false;
    JsonMap<QString> values;
    for (auto field : simdjson::dom::object(element)) {
        const std::string_view key = field.key;
        if (key == "statisticsItems") {
            record.StatisticsItems = strict ? JsonParser::ParseDictionary<QString>(JsonReader(field.value))
                                            : JsonParser::ParseDictionary<QString>(JsonNode(nullptr, field.value));
            seen = true;
        } else if (key.starts_with("home") || key.starts_with("away")) {
            QString value;
            if (strict) {
                value = JsonReaderExtensions::ReadString(JsonReader(field.value));
            } else {
                value = JsonConvert::ToString(field.value).value_or(QString());
            }
            // A repeated side key fails the read in both modes.
            if (!values.Add(ToQString(key), value))
                throw JsonReadError("An item with the same key has already been added.");
        }
    }
    if (record.StatisticsItems) {
        QList<std::shared_ptr<StatisticsItem>> items;
        // The dictionary key is the shared suffix: for an entry "corners" named "Corner kicks",
        // the row takes "homecorners" and "awaycorners". Side values whose suffix has no entry are
        // dropped.
        for (const auto& [key, name] : *record.StatisticsItems) {
            auto item = std::make_shared<StatisticsItem>();
            item->HomeValue = values.Value(u"home"_s + key);
            item->AwayValue = values.Value(u"away"_s + key);
            item->Description = name;
            items.append(item);
        }
        record.Items = std::move(items);
    }
    return seen;
}

} // namespace Qorvalynx::API::Model
