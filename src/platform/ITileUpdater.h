#pragma once

#include <QString>

namespace Qorvalynx::Platform {

// The application's tile. The desktop has no tiles: its implementation keeps what the tile
// would show.
class ITileUpdater
{
public:
    virtual ~ITileUpdater() = default;

    // Shows the package's default tile again.
    virtual void Clear() = 0;
    // Shows a tile described by the platform's tile XML.
    virtual void Update(const QString& tileXml) = 0;
};

} // namespace Qorvalynx::Platform
