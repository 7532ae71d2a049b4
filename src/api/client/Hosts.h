#pragma once

#include "foundation/infrastructure/IClock.h"
#include "foundation/settings/IApplicationDataContainer.h"

#include <QStringList>

#include <atomic>
#include <memory>

namespace Qorvalynx::API {

// The three host entries of the service ("host/mobile/v4/") in fixed order, and which one is current:
// a switch holds for seven days after it was made (kept in the local settings), else the primary.
class Hosts
{
public:
    static constexpr auto CurrentHostSettingsKey = "CurrentHostSettingsKey";
    static constexpr auto CurrentHostUpdatedSettingsKey = "CurrentHostUpdatedSettingsKey";
    static constexpr auto BasePath = "/mobile/v4/";

    // The entries of the build's host settings; QORV_SERVICE_HOSTS (comma-separated host[:port] list, for
    // development against a local service) replaces them when set.
    static QStringList DefaultAvailableHosts();
    // An entry for a host name ("host" + "/mobile/v4/").
    static QString Entry(const QString& host);

    Hosts(std::shared_ptr<Settings::IApplicationDataContainer> settings, std::shared_ptr<Infrastructure::IClock> clock,
          QStringList availableHosts = DefaultAvailableHosts());

    const QStringList& AvailableHosts() const { return _availableHosts; }
    QString Current() const;
    void UseNextHost();

private:
    std::shared_ptr<Settings::IApplicationDataContainer> _settings;
    std::shared_ptr<Infrastructure::IClock> _clock;
    QStringList _availableHosts;
    std::atomic<int> _currentHostIndex{0};
};

} // namespace Qorvalynx::API
