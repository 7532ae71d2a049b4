#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// One video of a match or competition.
struct EventHighlight : IQorvalynxModel
{
    int Id = 0;
    QString Title;
    QString Subtitle;
    QString Url; // http(s) only
    QString ThumbnailUrl; // http(s) only
    bool IsMobileStream = false;
    qint64 CreatedAtTimestamp = 0;
    int MediaType = 0;

    QORV_JSON_RECORD(EventHighlight);
};

} // namespace Qorvalynx::API::Model
