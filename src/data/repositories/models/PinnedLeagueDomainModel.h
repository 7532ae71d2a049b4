#pragma once

namespace Qorvalynx::Repositories {

// A pinned competition (the id as the caller gives it).
struct PinnedLeagueDomainModel
{
    PinnedLeagueDomainModel() = default;
    explicit PinnedLeagueDomainModel(int id)
        : Id(id)
    {
    }

    int Id = 0;
};

} // namespace Qorvalynx::Repositories
