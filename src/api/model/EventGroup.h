/*
 * Keeps the parts of a group side by side as shared records, any of which may be null.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One tournament group of an event list.
struct EventGroup : IQorvalynxModel
{
    std::shared_ptr<Model::Tournament> Tournament;
    std::shared_ptr<Model::Category> Category;
    std::shared_ptr<Model::Season> Season;
    // Can be absent or hold null entries; EventList::ToFlatList skips both.
    std::optional<QList<std::shared_ptr<Model::Event>>> Events;

    QORV_JSON_RECORD(EventGroup);
};

} // namespace Qorvalynx::API::Model
