#pragma once

#include "api/model/Event.h"

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// A screen that shows one match (the tabs of the event page). Items on it that open something
// about "the match on screen" (a player's statistics in it) ask the active tab through this.
// A tab that does not implement it may instead expose the match as a property named "Event"
// (an Event record, or an event row item).
class IEventScreen
{
public:
    virtual ~IEventScreen() = default;
    virtual std::shared_ptr<API::Model::Event> ShownEvent() const = 0;
};

} // namespace Qorvalynx::ViewModels::Items
