/*
 * Declares a batting line whose dismissal data is partly nullable.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct CricketBowler;
struct CricketCatcher;

// One line of a batting card.
struct CricketBatsman : IQorvalynxModel
{
    int Id = 0;
    QString Name;
    int Score = 0;
    int Balls = 0;
    int S4 = 0;
    int S6 = 0;
    int WicketTypeId = 0;
    QString WicketTypeName;
    int FowScore = 0;
    // Optional, unlike FowScore, so an absent over can be told from 0.0.
    std::optional<double> FowOver;
    // Either pointer may be null, independently of the other, so check each before reading a name.
    std::shared_ptr<Model::CricketBowler> WicketBowler;
    std::shared_ptr<Model::CricketCatcher> WicketCatch;

    QORV_JSON_RECORD(CricketBatsman);
};

} // namespace Qorvalynx::API::Model
