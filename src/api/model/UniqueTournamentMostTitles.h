/*
 * Holds a list of shared Team records that may be absent, next to a count kept as text; Team is
 * only forward declared.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Team;

// The record winners of a competition.
struct UniqueTournamentMostTitles : IQorvalynxModel
{
    std::optional<QList<std::shared_ptr<Model::Team>>> Teams;
    QString Count;

    QORV_JSON_RECORD(UniqueTournamentMostTitles);
};

} // namespace Qorvalynx::API::Model
