#pragma once

#include <QByteArray>
#include <QString>

namespace Qorvalynx::Helpers {

// What the platform tells about the device. The raw machine id is read only to derive the
// device token from it; it never leaves the machine.
class IDeviceFacts
{
public:
    virtual ~IDeviceFacts() = default;

    // The machine's stable id; empty when the platform has none.
    virtual QByteArray MachineId() const = 0;
    virtual QString SystemManufacturer() const = 0;
    virtual QString SystemProductName() const = 0;
    // The device family with points as separators ("Linux.Desktop").
    virtual QString DeviceFamily() const = 0;
    // The operating-system version packed into four 16-bit parts, most significant first.
    virtual quint64 DeviceFamilyVersion() const = 0;
    // The member name of the processor architecture ("X64", "Arm64").
    virtual QString ProcessorArchitecture() const = 0;

    // Memory figures of the application, in bytes, and its usage level
    // ("Low", "Medium", "High", "OverLimit").
    virtual quint64 AppMemoryUsageLimit() const = 0;
    virtual quint64 AppMemoryUsage() const = 0;
    virtual QString AppMemoryUsageLevel() const = 0;
    // Free space of the volume of the application's data folder, in bytes.
    virtual quint64 FreeSpace() const = 0;
};

} // namespace Qorvalynx::Helpers
