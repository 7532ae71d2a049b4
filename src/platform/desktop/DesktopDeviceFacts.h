#pragma once

#include "foundation/helpers/IDeviceFacts.h"

namespace Qorvalynx::Platform {

// Device facts of a Linux desktop: QSysInfo, the DMI tables, /proc and QStorageInfo.
class DesktopDeviceFacts final : public Helpers::IDeviceFacts
{
public:
    QByteArray MachineId() const override;
    QString SystemManufacturer() const override;
    QString SystemProductName() const override;
    QString DeviceFamily() const override;
    quint64 DeviceFamilyVersion() const override;
    QString ProcessorArchitecture() const override;
    quint64 AppMemoryUsageLimit() const override;
    quint64 AppMemoryUsage() const override;
    QString AppMemoryUsageLevel() const override;
    quint64 FreeSpace() const override;

    // Packs up to four numbers of a version text ("6.1.0-18-amd64" gives 6.1.0.18).
    static quint64 PackVersion(const QString& versionText);
    // The usage level of a usage against a limit.
    static QString UsageLevel(quint64 usage, quint64 limit);
};

} // namespace Qorvalynx::Platform
