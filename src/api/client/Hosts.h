#pragma once

#include "foundation/infrastructure/IClock.h"
#include "foundation/settings/IApplicationDataContainer.h"

#include <QStringList>

#include <atomic>
#include <memory>

namespace Qorvalynx::API {

// The three host entries of the service ("host/mobile/v4/") in fixed order, and which one is current:
// a switch holds for seven days after it was made (kept in the local settings), else the primary. A
// stored entry that is not one of the entries (another build's, or one written by someone else) is
// never used: the primary is.
class Hosts
{
public:
    static constexpr auto CurrentHostSettingsKey = "CurrentHostSettingsKey";
    static constexpr auto CurrentHostUpdatedSettingsKey = "CurrentHostUpdatedSettingsKey";
    static constexpr auto BasePath = "/mobile/v4/";

    // Whether this is a development build (the CMake option QORV_DEVELOPMENT): only such a build lets
    // the environment choose the service hosts.
    static const bool DevelopmentBuild;

    // The entries of the build's host settings. In a development build QORV_SERVICE_HOSTS
    // (comma-separated host[:port] list, for development against a local service) replaces them
    // when set; a release build never reads it.
    static QStringList DefaultAvailableHosts();
    // The entries for an override text: the build's hosts when the override is not allowed or empty.
    static QStringList AvailableHostsFor(const QString& overrideText, bool allowOverride);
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
