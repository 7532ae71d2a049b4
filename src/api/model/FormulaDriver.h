/*
 * Holds a driver whose identity is the Id alone, so a changed name or flag does not make it a
 * different driver.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A driver; equal by Id.
struct FormulaDriver : IQorvalynxModel
{
    QString Name;
    QString ShortName;
    QString Country;
    int Id = 0;
    QString Flag;

    bool operator==(const FormulaDriver& other) const { return Id == other.Id; }
    bool operator!=(const FormulaDriver& other) const { return Id != other.Id; }
    // Equal drivers give equal hashes, since both rest on Id.
    int GetHashCode() const { return Id; }

    QORV_JSON_RECORD(FormulaDriver);
};

} // namespace Qorvalynx::API::Model
