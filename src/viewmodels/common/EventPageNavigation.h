#pragma once

#include "api/model/Event.h"

#include <QString>

#include <memory>
#include <optional>
#include <typeindex>

namespace Qorvalynx::ViewModels::Pages {

// Opens the event page through the navigation service, with the parameter forms the page reads.
class EventPageNavigation
{
public:
    EventPageNavigation() = delete;

    // A match known only by its id (decimal text).
    static bool OpenEventById(const QString& eventId, std::optional<std::type_index> initialTabType = std::nullopt);
    // A match from a list.
    static bool OpenEvent(const std::shared_ptr<API::Model::Event>& event,
                          std::optional<std::type_index> initialTabType = std::nullopt);
};

} // namespace Qorvalynx::ViewModels::Pages
