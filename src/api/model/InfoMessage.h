#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// A message of the service to show as a dialog.
struct InfoMessage : IQorvalynxModel
{
    QString Title;
    QString Message;
    QString DownloadLink;
    QString OkText;
    QString CancelText;

    QORV_JSON_RECORD(InfoMessage);
};

} // namespace Qorvalynx::API::Model
