/*
 * Declares one side of a cup pairing, with its place in the pairing, a winner flag and a shared
 * pointer to the team.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Team;

// One side of a cup pairing.
struct Participant : IQorvalynxModel
{
    int Id = 0;
    bool Winner = false;
    int SourceBlockId = 0;
    int Order = 0;
    std::shared_ptr<Model::Team> Team;

    QORV_JSON_RECORD(Participant);
};

} // namespace Qorvalynx::API::Model
