#pragma once

namespace Qorvalynx::Services {

// The look of the application's tile: the default one or the transparent template. The choice is
// kept in the local settings ("UseTransparentTile").
class ILiveTileService
{
public:
    virtual ~ILiveTileService() = default;

    // False when nothing is stored.
    virtual bool IsDefaultTileTransparent() const = 0;
    // Applies the look (started, not awaited) and stores the choice.
    virtual void SetIsDefaultTileTransparent(bool value) = 0;
};

} // namespace Qorvalynx::Services
