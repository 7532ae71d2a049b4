#pragma once

#include <QtGlobal>

namespace Qorvalynx::Services {

// The Unix seconds of the latest live change seen; the setter only stores the value.
class ILiveChangesService
{
public:
    virtual ~ILiveChangesService() = default;
    virtual qint64 LatestLiveChangesTimestamp() const = 0;
    virtual void SetLatestLiveChangesTimestamp(qint64 timestamp) = 0;
};

} // namespace Qorvalynx::Services
