/*
 * Answers device queries from public fields, which may be changed between calls. The three memory
 * queries share one fail flag and the free-space query has its own.
 */
#pragma once

#include "foundation/helpers/IDeviceFacts.h"

#include <functional>

namespace Qorvalynx::Platform {

// Device facts with fields the test sets; a query whose Fail flag is set throws.
class FakeDeviceFacts final : public Helpers::IDeviceFacts
{
public:
    QByteArray machineId = "0123456789abcdef0123456789abcdef";
    QString manufacturer = QStringLiteral("Contoso");
    QString productName = QStringLiteral("Model 7");
    QString deviceFamily = QStringLiteral("Linux.Desktop");
    quint64 deviceFamilyVersion = 0x0006000100000012ULL;
    QString architecture = QStringLiteral("X64");
    // One byte short of 1537 MiB: dividing down to whole MiB gives 1536, while rounding up would
    // give 1537.
    quint64 memoryLimit = 1536ULL * 1048576ULL + 1048575ULL;
    quint64 memoryUsage = 200ULL * 1048576ULL;
    QString memoryLevel = QStringLiteral("Low");
    quint64 freeSpace = 4096ULL * 1048576ULL;
    bool failMemoryQueries = false;
    bool failFreeSpace = false;
    // Mutable because the const MachineId counts its calls; a caller that keeps the id after the
    // first read leaves this at 1.
    mutable int machineIdReads = 0;

    QByteArray MachineId() const override { ++machineIdReads; return machineId; }
    QString SystemManufacturer() const override { return manufacturer; }
    QString SystemProductName() const override { return productName; }
    QString DeviceFamily() const override { return deviceFamily; }
    quint64 DeviceFamilyVersion() const override { return deviceFamilyVersion; }
    QString ProcessorArchitecture() const override { return architecture; }
    quint64 AppMemoryUsageLimit() const override { FailIf(failMemoryQueries); return memoryLimit; }
    quint64 AppMemoryUsage() const override { FailIf(failMemoryQueries); return memoryUsage; }
    QString AppMemoryUsageLevel() const override { FailIf(failMemoryQueries); return memoryLevel; }
    quint64 FreeSpace() const override { FailIf(failFreeSpace); return freeSpace; }

private:
    // Runs ahead of the return in each query that can fail, so a set flag ends the query with an
    // exception and no value.
    static void FailIf(bool fail)
    {
        if (fail)
            throw std::runtime_error("query failed");
    }
};

} // namespace Qorvalynx::Platform
