/*
 * Declares a cup pairing that shares ownership of its participants but holds its events as bare
 * integers.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A forward declaration suffices for the shared_ptr elements; code that looks inside a participant
// must include its header.
struct Participant;

// One pairing of a cup round.
struct Block : IQorvalynxModel
{
    int Id = 0;
    int BlockId = 0;
    bool Finished = false;
    int MatchesInRound = 0;
    int Order = 0;
    QString Result;
    // An absent optional differs from an empty list, so test it before use.
    std::optional<QList<std::shared_ptr<Model::Participant>>> Participants;
    std::optional<QList<int>> Events;

    QORV_JSON_RECORD(Block);
};

} // namespace Qorvalynx::API::Model
