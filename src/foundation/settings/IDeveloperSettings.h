/*
 * Declares the developer switches as an abstract interface, which ApplicationSettings hands out
 * without knowing the class behind it.
 */
#pragma once

#include "foundation/settings/SettingsBase.h"

namespace Qorvalynx::Settings {

// Diagnostic switches of developers.
class IDeveloperSettings
{
public:
    virtual ~IDeveloperSettings() = default;
    // Each property here is matched by type and name in DeveloperSettings, where its default is
    // given.
    QORV_SETTING_INTERFACE(bool, DevSettingsEnabled)
    QORV_SETTING_INTERFACE(bool, TrackDevName)
    QORV_SETTING_INTERFACE(QString, DevName)
    QORV_SETTING_INTERFACE(bool, ShowMemoryUsage)
    QORV_SETTING_INTERFACE(bool, IsOverdrawHeatMapEnabled)
    QORV_SETTING_INTERFACE(bool, EnableFrameRateCounter)
    QORV_SETTING_INTERFACE(bool, EnableRedrawRegions)
};

} // namespace Qorvalynx::Settings
