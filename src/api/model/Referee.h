/*
 * Holds a referee as plain data: both card averages stay text, and nothing here converts them to
 * numbers.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The referee of a match.
struct Referee : IQorvalynxModel
{
    QString Name;
    // The Model:: qualifier is needed because the member bears the name of its type.
    std::shared_ptr<Model::Country> Country;
    QString YellowCardsPerGame;
    QString RedCardsPerGame;

    QORV_JSON_RECORD(Referee);
};

} // namespace Qorvalynx::API::Model
