#pragma once

#include "foundation/helpers/IDeviceFacts.h"

#include <QString>

#include <memory>

namespace Qorvalynx::Helpers {

// The device identifier every request to the backend carries, and the texts that describe the
// device. The identifier is an application-keyed hash of the machine id, computed once and
// kept under "Device_UUID" in the local settings.
class DeviceInfo
{
public:
    DeviceInfo() = delete;

    static constexpr auto UuidKeyName = "Device_UUID";

    // 32 lower-case hexadecimal characters; the stored value when there is one; null when the
    // platform has no machine id.
    static QString UUID();
    // The device family with every "." replaced by " " ("Linux Desktop").
    static QString DeviceFamily();
    // The operating-system version as "{0}.{1}.{2}.{3}".
    static QString DeviceFamilyVersion();
    static QString SystemArchitecture();
    // DeviceFamily, DeviceFamilyVersion and SystemArchitecture joined by spaces.
    static QString OSID();
    // The canonical manufacturer and model joined by a space.
    static QString DeviceModel();
    static QString SystemManufacturer();
    // The desktop has no hardware back key.
    static bool HasHardwareBackKey() { return false; }
    static QString API() { return DeviceFamilyVersion(); }

    // Installs the platform's device facts and forgets every cached text.
    static void SetDeviceFacts(std::shared_ptr<IDeviceFacts> facts);
    static std::shared_ptr<IDeviceFacts> DeviceFacts();

    // The device token of a machine id: HMAC-SHA256 under the application's key, the first
    // 16 bytes as lower-case hexadecimal text.
    static QString ComputeDeviceToken(const QByteArray& machineId);
    // 2814750710366901 gives "10.0.14393.693".
    static QString FormatPackedVersion(quint64 packedVersion);
};

} // namespace Qorvalynx::Helpers
