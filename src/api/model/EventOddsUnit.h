#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One priced choice, in the three notations. Change > 0 up, < 0 down.
struct EventOddsUnit : IQorvalynxModel
{
    QString DecimalValue;
    QString FractionalValue;
    QString AmericanValue;
    int Change = 0;
    QString BetSlipLink; // http(s) only
    QString Choice;
    bool Winning = false;

    QORV_JSON_RECORD(EventOddsUnit);
};

} // namespace Qorvalynx::API::Model
