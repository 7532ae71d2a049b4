/*
 * Keeps the tile transparency flag in memory and counts how often it is set.
 */
#pragma once

#include "services/tile/ILiveTileService.h"

namespace Qorvalynx::Services::Fakes {

class FakeLiveTileService final : public ILiveTileService
{
public:
    bool IsDefaultTileTransparent() const override { return Value; }
    void SetIsDefaultTileTransparent(bool value) override { Value = value; ++Sets; }
    bool Value = false;
    // Also rises when the same value is set again.
    int Sets = 0;
};

} // namespace Qorvalynx::Services::Fakes
