#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>

namespace Qorvalynx::API::Model {

// A reply that is a list of Category records.
struct CategoryList : IQorvalynxModel, QList<std::shared_ptr<Model::Category>>
{
    QORV_JSON_LIST_RECORD(CategoryList, Category);
};

} // namespace Qorvalynx::API::Model
