/*
 * Groups three nested records behind shared pointers, each null until set. The fields share their
 * types' names, hence the Model:: qualification.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// Where a match is played.
struct Venue : IQorvalynxModel
{
    std::shared_ptr<Model::Country> Country;
    std::shared_ptr<Model::City> City;
    std::shared_ptr<Model::Stadium> Stadium;

    QORV_JSON_RECORD(Venue);
};

} // namespace Qorvalynx::API::Model
