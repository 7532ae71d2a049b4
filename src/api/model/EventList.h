#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>

namespace Qorvalynx::API::Model {

// A list of matches grouped by tournament, all of one sport.
struct EventList : IQorvalynxModel
{
    std::shared_ptr<Model::Sport> Sport;
    int Rows = 0;
    std::optional<QList<std::shared_ptr<EventGroup>>> Tournaments;

    // Every match in group order, each given its group's tournament and season and the list's sport
    // (the records are changed in place).
    QList<std::shared_ptr<Event>> ToFlatList() const;

    QORV_JSON_RECORD(EventList);
};

} // namespace Qorvalynx::API::Model
