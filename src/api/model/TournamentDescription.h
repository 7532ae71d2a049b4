#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One footnote of a table or row.
struct TournamentDescription : IQorvalynxModel
{
    QString Description;
    std::optional<JsonMap<QString>> DescriptionTranslations;

    QORV_JSON_RECORD(TournamentDescription);
};

} // namespace Qorvalynx::API::Model
