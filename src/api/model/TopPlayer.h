#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Sport;
struct Player;
struct Team;

// One leader of a statistic.
struct TopPlayer : IQorvalynxModel
{
    std::shared_ptr<Model::Sport> Sport; // set by the consumer
    std::shared_ptr<Model::Player> Player;
    std::shared_ptr<Model::Team> Team;
    int Matches = 0;
    QString FormattedValue;

    QORV_JSON_RECORD(TopPlayer);
};

} // namespace Qorvalynx::API::Model
