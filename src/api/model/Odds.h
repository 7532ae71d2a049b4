/*
 * Declares a flat record for the odds of one market, with parallel members for the outcomes 1, 2
 * and X in each notation and stage.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Sport;
struct Event;

// The older single-market odds record; nothing in the client creates one from a reply.
struct Odds : IQorvalynxModel
{
    double Odds1 = 0;
    double Odds2 = 0;
    double OddsX = 0;
    double InitialOdds1 = 0;
    double InitialOdds2 = 0;
    double InitialOddsX = 0;
    // Optional, so an absent live price stays distinct from a price of 0; the plain doubles above
    // cannot show that difference.
    std::optional<double> LiveOdds1;
    std::optional<double> LiveOdds2;
    std::optional<double> LiveOddsX;
    QString FractionalOdds1;
    QString FractionalOdds2;
    QString FractionalOddsX;
    QString InitialFractionalOdds1;
    QString InitialFractionalOdds2;
    QString InitialFractionalOddsX;
    QString LiveFractionalOdds1;
    QString LiveFractionalOdds2;
    QString LiveFractionalOddsX;
    QString AmericanOdds1;
    QString AmericanOdds2;
    QString AmericanOddsX;
    QString InitialAmericanOdds1;
    QString InitialAmericanOdds2;
    QString InitialAmericanOddsX;
    QString LiveAmericanOdds1;
    QString LiveAmericanOdds2;
    QString LiveAmericanOddsX;
    QString Bet365SourceId;
    QString Bet365OddsId1;
    QString Bet365OddsId2;
    QString Bet365OddsIdX;
    QString BetSlipLink1;
    QString BetSlipLink2;
    QString BetSlipLinkX;
    int Id = 0;
    int Odds1Change = 0;
    int Odds2Change = 0;
    int OddsXChange = 0;
    bool LiveOddsEnabled = false;
    // The Model:: prefix is needed because the member has the same name as its type and hides it
    // inside the struct. The same holds for Event below.
    std::shared_ptr<Model::Sport> Sport;
    std::shared_ptr<Model::Event> Event;

    QORV_JSON_RECORD(Odds);
};

} // namespace Qorvalynx::API::Model
