/*
 * Holds a team that is compared and hashed by Id alone.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A motor-racing team; equal by Id.
struct FormulaTeam : IQorvalynxModel
{
    QString Name;
    int Id = 0;

    // Names are ignored, so two teams left at the default Id 0 compare equal.
    bool operator==(const FormulaTeam& other) const { return Id == other.Id; }
    bool operator!=(const FormulaTeam& other) const { return Id != other.Id; }
    int GetHashCode() const { return Id; }

    QORV_JSON_RECORD(FormulaTeam);
};

} // namespace Qorvalynx::API::Model
