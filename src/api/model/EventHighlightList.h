#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct EventHighlight;

// The video highlights of a match; an empty reply gives no list.
struct EventHighlightList : IQorvalynxModel, QList<std::shared_ptr<Model::EventHighlight>>
{
    QORV_JSON_LIST_RECORD(EventHighlightList, EventHighlight);
};

} // namespace Qorvalynx::API::Model
