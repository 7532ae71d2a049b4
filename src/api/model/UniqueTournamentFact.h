#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One free-form fact of a competition.
struct UniqueTournamentFact : IQorvalynxModel
{
    QString Name;
    QString Value;

    QORV_JSON_RECORD(UniqueTournamentFact);
};

} // namespace Qorvalynx::API::Model
