#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Round;

// A knock-out bracket. Its name must be a text: a number there makes the reply unreadable.
struct CupTree : IQorvalynxModel
{
    QString Name;
    int CurrentRound = 0;
    std::optional<QList<std::shared_ptr<Model::Round>>> Rounds;
    int Type = 0;
    int Id = 0;

    QORV_JSON_RECORD(CupTree);
};

} // namespace Qorvalynx::API::Model
