#pragma once

#include "api/json/JsonMap.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include <simdjson.h>

namespace Qorvalynx::API::Model {

// One row of flat match statistics.
struct StatisticsItem
{
    QString HomeValue;
    QString AwayValue;
    QString Description;
};

// Flat home/away statistics: "statisticsItems" names the statistics, and every further key
// "home<key>" or "away<key>" holds one side's value. Base of the tennis and football forms.
struct Statistics
{
    std::optional<QList<std::shared_ptr<StatisticsItem>>> Items;
    std::optional<JsonMap<QString>> StatisticsItems;

    virtual ~Statistics() = default;
};

namespace StatisticsReader {
// Reads a flat statistics object into record; false when it is not an object or has no
// "statisticsItems". strict: the streaming reads (a container as a value fails), else lenient.
bool Read(Statistics& record, simdjson::dom::element element, bool strict);
}

} // namespace Qorvalynx::API::Model
