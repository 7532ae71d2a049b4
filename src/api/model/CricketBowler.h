/*
 * Declares a flat bowling line of an identity and numeric figures.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One line of a bowling card.
struct CricketBowler : IQorvalynxModel
{
    int Id = 0;
    QString Name;
    // A double, unlike the integer counts around it, so a value such as 3.4 keeps its fraction.
    double Over = 0;
    int Maiden = 0;
    int Run = 0;
    int Wicket = 0;
    int Wide = 0;
    int NoBall = 0;

    QORV_JSON_RECORD(CricketBowler);
};

} // namespace Qorvalynx::API::Model
