#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct LiveFormItem;

// The live-form graph of a match; an empty reply gives no list.
struct LiveFormItemList : IQorvalynxModel, QList<std::shared_ptr<Model::LiveFormItem>>
{
    QORV_JSON_LIST_RECORD(LiveFormItemList, LiveFormItem);
};

} // namespace Qorvalynx::API::Model
