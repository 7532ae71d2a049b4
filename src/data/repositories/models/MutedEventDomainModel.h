#pragma once

namespace Qorvalynx::Repositories {

// A muted event (the event id).
struct MutedEventDomainModel
{
    MutedEventDomainModel() = default;
    explicit MutedEventDomainModel(int id)
        : Id(id)
    {
    }

    int Id = 0;
};

} // namespace Qorvalynx::Repositories
