/*
 * Answers questions about the machine and this process from Qt, sysconf and small kernel text
 * files. Nothing is cached except a compiled pattern, so each call reads the current state. A
 * source that cannot be read gives an empty text or zero instead of an error, and the memory level
 * is worked out from the usage and the limit, where a limit of zero means unknown.
 */
#include "platform/desktop/DesktopDeviceFacts.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>

#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Platform {

namespace {

// Gives the first line without surrounding white space, or an empty text when the file cannot be
// opened.
QString ReadFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

quint64 PhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? quint64(pages) * quint64(pageSize) : 0;
}

} // namespace

QByteArray DesktopDeviceFacts::MachineId() const
{
    return QSysInfo::machineUniqueId();
}

QString DesktopDeviceFacts::SystemManufacturer() const
{
    return ReadFirstLine(u"/sys/class/dmi/id/sys_vendor"_s);
}

QString DesktopDeviceFacts::SystemProductName() const
{
    return ReadFirstLine(u"/sys/class/dmi/id/product_name"_s);
}

QString DesktopDeviceFacts::DeviceFamily() const
{
    QString kernel = QSysInfo::kernelType();
    // Indexing an empty string is not allowed, hence the check. "linux" gives "Linux.Desktop".
    if (!kernel.isEmpty())
        kernel[0] = kernel[0].toUpper();
    return kernel % u".Desktop"_s;
}

quint64 DesktopDeviceFacts::DeviceFamilyVersion() const
{
    return PackVersion(QSysInfo::kernelVersion());
}

QString DesktopDeviceFacts::ProcessorArchitecture() const
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    if (architecture == u"x86_64")
        return u"X64"_s;
    if (architecture == u"i386")
        return u"X86"_s;
    if (architecture == u"arm64")
        return u"Arm64"_s;
    // Takes the remaining 32-bit names such as "arm"; "arm64" has to be tested before this, as it
    // has the same prefix.
    if (architecture.startsWith(u"arm"))
        return u"Arm"_s;
    return u"Unknown"_s;
}

quint64 DesktopDeviceFacts::AppMemoryUsageLimit() const
{
    // The smallest known limit wins: with 16 GiB of memory, an address space limit of 8 GiB and a
    // control group limit of 4 GiB the result is 4 GiB. A zero stands for unknown and must not
    // take part in the minimum.
    quint64 limit = PhysicalMemory();
    rlimit addressSpace{};
    if (getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY)
        limit = std::min<quint64>(limit ? limit : addressSpace.rlim_cur, addressSpace.rlim_cur);
    bool ok = false;
    // A group without a limit holds the word "max", which does not parse and so leaves the limit
    // as it is.
    const quint64 cgroupLimit = ReadFirstLine(u"/sys/fs/cgroup/memory.max"_s).toULongLong(&ok);
    if (ok && cgroupLimit > 0)
        limit = limit ? std::min(limit, cgroupLimit) : cgroupLimit;
    return limit;
}

quint64 DesktopDeviceFacts::AppMemoryUsage() const
{
    // The second field of statm is the resident set, counted in pages: 2560 pages of 4096 bytes
    // are 10 MiB.
    const QStringList fields = ReadFirstLine(u"/proc/self/statm"_s).split(u' ');
    if (fields.size() < 2)
        return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return fields[1].toULongLong() * quint64(pageSize > 0 ? pageSize : 4096);
}

QString DesktopDeviceFacts::AppMemoryUsageLevel() const
{
    return UsageLevel(AppMemoryUsage(), AppMemoryUsageLimit());
}

quint64 DesktopDeviceFacts::FreeSpace() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QStorageInfo storage(folder);
    // The storage is not valid while the data folder does not exist, so the home folder's volume
    // is used then.
    if (!storage.isValid())
        storage.setPath(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    const qint64 available = storage.bytesAvailable();
    // Qt reports -1 when the size is not known; converted directly it would become a huge number.
    return available > 0 ? quint64(available) : 0;
}

quint64 DesktopDeviceFacts::PackVersion(const QString& versionText)
{
    static const QRegularExpression number(u"\\d+"_s);
    quint64 packed = 0;
    int parts = 0;
    // Each number takes 16 bits, the first one ending up highest, and loses whatever does not fit.
    // "6.1.0-18" gives 0x0006000100000012.
    for (auto it = number.globalMatch(versionText); it.hasNext() && parts < 4; ++parts)
        packed = (packed << 16) | (it.next().captured().toULongLong() & 0xFFFF);
    // Missing parts count as zero, so "6.1" still has the 6 in the top 16 bits and compares
    // correctly with longer versions.
    for (; parts < 4; ++parts)
        packed <<= 16;
    return packed;
}

QString DesktopDeviceFacts::UsageLevel(quint64 usage, quint64 limit)
{
    // An unknown limit gives the lowest level and avoids a division by zero.
    if (limit == 0)
        return u"Low"_s;
    // 850 of 1000 is 0.85 and so "High"; a usage equal to the limit is still "High", and only more
    // than that is over it.
    const double share = double(usage) / double(limit);
    if (share > 1.0)
        return u"OverLimit"_s;
    if (share >= 0.8)
        return u"High"_s;
    if (share >= 0.5)
        return u"Medium"_s;
    return u"Low"_s;
}

} // namespace Qorvalynx::Platform
