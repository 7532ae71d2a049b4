#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

// The application information: messages, notifications, schemes, chat, filter and the news feeds.
struct Info : IQorvalynxModel
{
    std::optional<QList<std::shared_ptr<Model::InfoMessage>>> Messages;
    std::optional<QList<std::shared_ptr<Model::InfoNotification>>> Notifications;
    std::optional<JsonMap<qint64>> MCCLastUpdate;
    std::shared_ptr<Model::SSL> SSL;
    std::shared_ptr<Model::Chat> Chat;
    std::shared_ptr<Model::Filter> Filter;
    std::shared_ptr<Model::RSS> RSS;
    std::shared_ptr<Model::NewsRSS> NewsRSS;

    QORV_JSON_RECORD(Info);
};

} // namespace Qorvalynx::API::Model
