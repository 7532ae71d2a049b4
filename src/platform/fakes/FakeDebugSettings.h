/*
 * Keeps the debug overlay switches in plain public fields: a setter stores its value and adds to a
 * shared write count, and a getter reads the field back.
 */
#pragma once

#include "platform/IDebugSettings.h"

namespace Qorvalynx::Platform {

// Debug overlays that only keep their switches and count the writes.
class FakeDebugSettings final : public IDebugSettings
{
public:
    bool EnableFrameRateCounter() const override { return FrameRateCounter; }
    void SetEnableFrameRateCounter(bool value) override
    {
        FrameRateCounter = value;
        ++Writes;
    }
    bool IsOverdrawHeatMapEnabled() const override { return OverdrawHeatMap; }
    void SetIsOverdrawHeatMapEnabled(bool value) override
    {
        OverdrawHeatMap = value;
        ++Writes;
    }
    bool EnableRedrawRegions() const override { return RedrawRegions; }
    void SetEnableRedrawRegions(bool value) override
    {
        RedrawRegions = value;
        ++Writes;
    }

    bool FrameRateCounter = false;
    bool OverdrawHeatMap = false;
    bool RedrawRegions = false;
    // Setter calls that leave the value as it was count too; assigning a switch field directly
    // does not.
    int Writes = 0;
};

} // namespace Qorvalynx::Platform
