#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Team;

// One recent match of a team in its form graph.
struct TeamPerformance : IQorvalynxModel
{
    std::shared_ptr<Model::Team> Opponent;
    int EventId = 0;
    double Points = 0;
    QString WinFlag;

    // A draw is exactly the letter "D".
    bool IsDraw() const { return WinFlag == QLatin1String("D"); }

    QORV_JSON_RECORD(TeamPerformance);
};

} // namespace Qorvalynx::API::Model
