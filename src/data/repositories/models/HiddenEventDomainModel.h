#pragma once

namespace Qorvalynx::Repositories {

// A hidden event (the event id).
struct HiddenEventDomainModel
{
    HiddenEventDomainModel() = default;
    explicit HiddenEventDomainModel(int id)
        : Id(id)
    {
    }

    int Id = 0;
};

} // namespace Qorvalynx::Repositories
