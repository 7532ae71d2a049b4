/*
 * Builds the device token and the descriptive texts from the installed IDeviceFacts. Except for
 * SystemManufacturer, the texts go through one mutex-guarded cache shared by the process, which
 * SetDeviceFacts clears. The token is looked up in the local settings first, and derived and
 * stored there when absent. Without facts the texts are null strings and nothing is cached, so a
 * later call, once facts are installed, still gets the real value.
 */
#include "foundation/helpers/DeviceInfo.h"

#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/LocalSettings.h"

#include <QMessageAuthenticationCode>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers {

namespace {

// Keys the hash so that the token is ours alone: the same machine gives other applications
// other tokens, and the machine id cannot be looked up from the token.
constexpr char DeviceTokenKey[] = "Qorvalynx/device-token/v1";

// The mutex guards the facts and the texts. An empty optional means not computed yet, so a text
// that came out empty still counts as cached.
struct Cache
{
    QMutex mutex;
    std::shared_ptr<IDeviceFacts> facts;
    std::optional<QString> osid, architecture, familyVersion, family, model;
};

Cache& GetCache()
{
    static Cache cache;
    return cache;
}

template <typename Compute>
QString Cached(std::optional<QString> Cache::*field, Compute compute)
{
    Cache& cache = GetCache();
    std::shared_ptr<IDeviceFacts> facts;
    {
        QMutexLocker lock(&cache.mutex);
        if ((cache.*field).has_value())
            return *(cache.*field);
        facts = cache.facts;
    }
    if (!facts)
        return {};
    // Runs without the mutex, because the compute step of OSID calls three other cached getters
    // that lock the same non-recursive mutex. Two threads may therefore both compute a text; the
    // local shared pointer keeps the facts alive meanwhile.
    const QString value = compute(*facts);
    QMutexLocker lock(&cache.mutex);
    // Facts replaced during the computation have already cleared the cache; storing this text then
    // would bring back a value of the old facts. The caller still receives it, uncached.
    if (cache.facts == facts)
        cache.*field = value;
    return value;
}

// The device-model resolver: canonical names are the reported names without surrounding
// blanks; a name the platform does not report stays out.
QString ResolveDeviceModel(const QString& manufacturer, const QString& product)
{
    const QString canonicalManufacturer = manufacturer.trimmed();
    const QString canonicalModel = product.trimmed();
    if (canonicalManufacturer.isEmpty())
        return canonicalModel;
    if (canonicalModel.isEmpty())
        return canonicalManufacturer;
    return canonicalManufacturer % u' ' % canonicalModel;
}

} // namespace

QString DeviceInfo::UUID()
{
    const QString key = QString::fromLatin1(UuidKeyName);
    const QString stored = Settings::LocalSettings::Load<QString>(key, QString());
    // Tests for null, not empty, because the null default marks a missing entry. A stored token
    // wins even when the machine id or the key has changed since.
    if (!stored.isNull())
        return stored;
    const auto facts = DeviceFacts();
    if (!facts)
        return {};
    const QByteArray machineId = facts->MachineId();
    if (machineId.isEmpty())
        return {};
    const QString token = ComputeDeviceToken(machineId);
    Settings::LocalSettings::Store(key, token);
    return token;
}

QString DeviceInfo::DeviceFamily()
{
    return Cached(&Cache::family, [](const IDeviceFacts& facts) -> QString {
        QString family = facts.DeviceFamily();
        return family.replace(u'.', u' ');
    });
}

QString DeviceInfo::DeviceFamilyVersion()
{
    return Cached(&Cache::familyVersion,
                  [](const IDeviceFacts& facts) -> QString { return FormatPackedVersion(facts.DeviceFamilyVersion()); });
}

QString DeviceInfo::SystemArchitecture()
{
    return Cached(&Cache::architecture, [](const IDeviceFacts& facts) -> QString { return facts.ProcessorArchitecture(); });
}

QString DeviceInfo::OSID()
{
    return Cached(&Cache::osid, [](const IDeviceFacts&) -> QString {
        return DeviceFamily() % u' ' % DeviceFamilyVersion() % u' ' % SystemArchitecture();
    });
}

QString DeviceInfo::DeviceModel()
{
    return Cached(&Cache::model, [](const IDeviceFacts& facts) -> QString {
        return ResolveDeviceModel(facts.SystemManufacturer(), facts.SystemProductName());
    });
}

QString DeviceInfo::SystemManufacturer()
{
    const auto facts = DeviceFacts();
    return facts ? facts->SystemManufacturer() : QString();
}

void DeviceInfo::SetDeviceFacts(std::shared_ptr<IDeviceFacts> facts)
{
    Cache& cache = GetCache();
    QMutexLocker lock(&cache.mutex);
    cache.facts = std::move(facts);
    cache.osid.reset();
    cache.architecture.reset();
    cache.familyVersion.reset();
    cache.family.reset();
    cache.model.reset();
}

std::shared_ptr<IDeviceFacts> DeviceInfo::DeviceFacts()
{
    Cache& cache = GetCache();
    QMutexLocker lock(&cache.mutex);
    return cache.facts;
}

QString DeviceInfo::ComputeDeviceToken(const QByteArray& machineId)
{
    const QByteArray digest = QMessageAuthenticationCode::hash(machineId, QByteArray(DeviceTokenKey),
                                                               QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(16).toHex());
}

QString DeviceInfo::FormatPackedVersion(quint64 packedVersion)
{
    return u"%1.%2.%3.%4"_s.arg((packedVersion >> 48) & 0xFFFF)
        .arg((packedVersion >> 32) & 0xFFFF)
        .arg((packedVersion >> 16) & 0xFFFF)
        .arg(packedVersion & 0xFFFF);
}

} // namespace Qorvalynx::Helpers
