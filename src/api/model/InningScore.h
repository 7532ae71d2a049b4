#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One side's score in one innings.
struct InningScore : IQorvalynxModel
{
    int Score = 0;
    int Wickets = 0;
    double Overs = 0;
    int InningDeclare = 0;
    double RunRate = 0;
    int Run = 0;
    int Hits = 0;
    int Errors = 0;

    // "245/6 d (50.5)": score, wickets, " d " when declared, overs with one decimal digit.
    QString ToString() const;

    QORV_JSON_RECORD(InningScore);
};

} // namespace Qorvalynx::API::Model
