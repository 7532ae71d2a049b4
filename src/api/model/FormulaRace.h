/*
 * Describes a race weekend as plain values plus shared pointers to weather, status and up to seven
 * sessions, which stay null until something is assigned.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct FormulaWeather;
struct Status;
struct FormulaSession;

// One race weekend with its sessions.
struct FormulaRace : IQorvalynxModel
{
    int Id = 0;
    QString Name;
    int Season = 0;
    QString City;
    QString Country;
    QString RaceDistance;
    int Laps = 0;
    QString CircuitName;
    QString CircuitLength;
    QString LapRecord;
    std::shared_ptr<Model::FormulaWeather> Weather;
    int CurrentLap = 0;
    // The member hides the type Status inside the struct, so the type has to be written as
    // Model::Status.
    std::shared_ptr<Model::Status> Status;
    QString Winner;
    // Test each session pointer before use; a new record starts with all seven null.
    std::shared_ptr<Model::FormulaSession> Practice1;
    std::shared_ptr<Model::FormulaSession> Practice2;
    std::shared_ptr<Model::FormulaSession> Practice3;
    std::shared_ptr<Model::FormulaSession> Qualifying1;
    std::shared_ptr<Model::FormulaSession> Qualifying2;
    std::shared_ptr<Model::FormulaSession> Qualifying3;
    std::shared_ptr<Model::FormulaSession> Race;
    qint64 StartDateTimestamp = 0;
    qint64 EndDateTimestamp = 0;
    QString Flag;

    QORV_JSON_RECORD(FormulaRace);
};

} // namespace Qorvalynx::API::Model
