/*
 * Holds one session with its own status and weather, apart from those of the FormulaRace that
 * contains it.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Status;
struct FormulaWeather;
struct FormulaSessionDriver;

// One session of a race weekend.
struct FormulaSession : IQorvalynxModel
{
    std::shared_ptr<Model::Status> Status;
    std::shared_ptr<Model::FormulaWeather> Weather;
    QString Note;
    // No value means no result list, which is not the same as an empty list.
    std::optional<QList<std::shared_ptr<Model::FormulaSessionDriver>>> Drivers;
    int Id = 0;
    qint64 DateTimestamp = 0;

    QORV_JSON_RECORD(FormulaSession);
};

} // namespace Qorvalynx::API::Model
