#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The weather of a weekend or session.
struct FormulaWeather : IQorvalynxModel
{
    QString Description;
    QString Icon;

    static inline const QString UnknownIconName = QStringLiteral("unknown");

    bool HasDescription() const { return !Description.isEmpty(); }
    // A missing icon counts as present; only the exact word "unknown" does not.
    bool HasIcon() const { return Icon != UnknownIconName; }

    QORV_JSON_RECORD(FormulaWeather);
};

} // namespace Qorvalynx::API::Model
