/*
 * Implements the developer switches as stored settings, each with a default of false or empty
 * text, so a fresh container leaves them all off.
 */
#pragma once

#include "foundation/settings/IDeveloperSettings.h"

namespace Qorvalynx::Settings {

// SettingsBase stands first among the bases because Qt's moc expects the QObject-derived base
// there.
class DeveloperSettings : public Qorvalynx::Settings::SettingsBase, public IDeveloperSettings
{
    Q_OBJECT
    QORV_SETTING(bool, DevSettingsEnabled, false)
    QORV_SETTING(bool, TrackDevName, false)
    QORV_SETTING(QString, DevName, QString())
    QORV_SETTING(bool, ShowMemoryUsage, false)
    QORV_SETTING(bool, IsOverdrawHeatMapEnabled, false)
    QORV_SETTING(bool, EnableFrameRateCounter, false)
    QORV_SETTING(bool, EnableRedrawRegions, false)

public:
    // Being explicit, it keeps a container pointer from silently turning into a settings object.
    explicit DeveloperSettings(std::shared_ptr<IApplicationDataContainer> settings = nullptr)
        : SettingsBase(std::move(settings))
    {
    }
};

} // namespace Qorvalynx::Settings
