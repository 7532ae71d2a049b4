/*
 * Decides which host entry is current and remembers a switch across runs. The list comes from an
 * override text or from the build's host macros and is fixed once the object is made. UseNextHost
 * stores the chosen entry with its time, and Current works the answer out from those two settings
 * on each call, not from the index counter.
 */
#include "api/client/Hosts.h"

#include "foundation/settings/ApplicationDataContainerExtensions.h"

#include <cmath>

using namespace Qt::StringLiterals;
using Qorvalynx::Settings::ApplicationDataContainerExtensions;

namespace Qorvalynx::API {

QString Hosts::Entry(const QString& host) { return host + QLatin1StringView(BasePath); }

#ifdef QORV_DEVELOPMENT
const bool Hosts::DevelopmentBuild = true;
#else
const bool Hosts::DevelopmentBuild = false;
#endif

// Blank parts are dropped and the rest trimmed: "a, ,b" gives the entries for a, b and a again.
QStringList Hosts::AvailableHostsFor(const QString& overrideText, bool allowOverride)
{
    if (allowOverride && !overrideText.trimmed().isEmpty()) {
        QStringList entries;
        for (const QString& host : overrideText.split(u',', Qt::SkipEmptyParts))
            if (!host.trimmed().isEmpty())
                entries.append(Entry(host.trimmed()));
        // A text such as " , " passes the test above yet yields no host, so the build's hosts are
        // used.
        if (!entries.isEmpty()) {
            // Repeating the first entry keeps the list at three; a fourth host or later is cut
            // off.
            while (entries.size() < 3)
                entries.append(entries.first());
            return entries.mid(0, 3);
        }
    }
    return {Entry(QStringLiteral(QORV_PRIMARY_HOST)), Entry(QStringLiteral(QORV_FALLBACK_HOST_1)),
            Entry(QStringLiteral(QORV_FALLBACK_HOST_2))};
}

QStringList Hosts::DefaultAvailableHosts()
{
#ifdef QORV_DEVELOPMENT
    return AvailableHostsFor(qEnvironmentVariable("QORV_SERVICE_HOSTS"), true);
#else
    return AvailableHostsFor(QString(), false);
#endif
}

Hosts::Hosts(std::shared_ptr<Settings::IApplicationDataContainer> settings, std::shared_ptr<Infrastructure::IClock> clock,
             QStringList availableHosts)
    : _settings(std::move(settings)), _clock(std::move(clock)), _availableHosts(std::move(availableHosts))
{
    // Current takes the first entry and UseNextHost divides by the size, so the list must not be
    // empty.
    if (_availableHosts.isEmpty())
        throw std::invalid_argument("availableHosts");
}

QString Hosts::Current() const
{
    const QDateTime now = _clock->UtcNow();
    const qint64 nowSeconds = now.toSecsSinceEpoch();
    const qint64 updated = ApplicationDataContainerExtensions::LoadFromContainer<qint64>(
        *_settings, QLatin1StringView(CurrentHostUpdatedSettingsKey), nowSeconds);
    // The distance counts in both directions, so a stored time over seven days ahead, after the
    // clock was set back, expires too. Exactly 7.0 days still holds.
    const double days = std::abs(double(now.toMSecsSinceEpoch() - updated * 1000)) / (24.0 * 3600.0 * 1000.0);
    if (days > 7.0)
        return _availableHosts.first();
    const QString stored = ApplicationDataContainerExtensions::LoadFromContainer<QString>(
        *_settings, QLatin1StringView(CurrentHostSettingsKey), _availableHosts.first());
    // Only one of the known entries: a stored text cannot send the requests anywhere else.
    return _availableHosts.contains(stored) ? stored : _availableHosts.first();
}

void Hosts::UseNextHost()
{
    // Incremented first, so with three entries a new object steps through 1, 2, 0.
    const int index = (++_currentHostIndex) % int(_availableHosts.size());
    ApplicationDataContainerExtensions::StoreToContainer<QString>(
        *_settings, QLatin1StringView(CurrentHostSettingsKey), _availableHosts.at(index));
    ApplicationDataContainerExtensions::StoreToContainer<qint64>(
        *_settings, QLatin1StringView(CurrentHostUpdatedSettingsKey), _clock->UtcNow().toSecsSinceEpoch());
}

} // namespace Qorvalynx::API
