#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct EventOddsCategory;

// The betting markets of one match; an empty reply gives no list. Sport and Event are set by
// the consumer.
struct EventOddsList : IQorvalynxModel, QList<std::shared_ptr<Model::EventOddsCategory>>
{
    std::shared_ptr<Model::Sport> Sport;
    std::shared_ptr<Model::Event> Event;
    QORV_JSON_LIST_RECORD(EventOddsList, EventOddsCategory);
};

} // namespace Qorvalynx::API::Model
