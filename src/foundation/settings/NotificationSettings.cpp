/*
 * Works out which notification kinds are switched on for each sport by laying the switches stored
 * in the settings container over the defaults from the package file. The parsed list is kept in
 * memory and guarded by the mutex, while the switches are looked up again on every query.
 */
#include "foundation/settings/NotificationSettings.h"

#include <QFile>

#include <stdexcept>

// The package files of the foundation are compiled into its static library: register them.
static void InitFoundationSettingsResources()
{
    // The macro declares an external function, so it must expand outside any namespace; that is
    // why this helper stands at global scope.
    Q_INIT_RESOURCE(foundation_settings);
}

namespace Qorvalynx::Settings {

NotificationSettings::NotificationSettings(std::shared_ptr<IApplicationDataContainer> settings,
                                           const QString& filePath)
    : SettingsBase(std::move(settings))
{
    LoadFromXml(filePath);
}

void NotificationSettings::LoadFromXml(const QString& filePath)
{
    InitFoundationSettingsResources();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The notification settings file " + filePath.toStdString() + " cannot be read.");
    // Parsing comes before locking, so a malformed file throws while the held list is still
    // untouched.
    auto all = NotificationsBySport::ReadAll(file);
    QMutexLocker lock(&_mutex);
    _notificationsBySport = std::move(all);
}

QList<NotificationsBySport> NotificationSettings::GetNotificationsBySport() const
{
    QMutexLocker lock(&_mutex);
    return _notificationsBySport;
}

void NotificationSettings::SetNotificationsBySport(QList<NotificationsBySport> notificationsBySport)
{
    QMutexLocker lock(&_mutex);
    _notificationsBySport = std::move(notificationsBySport);
}

SportNotificationList NotificationSettings::SportNotifications() const
{
    SportNotificationList result;
    // The getter returns a copy, so the mutex is already released while the container is read.
    for (const NotificationsBySport& sport : GetNotificationsBySport()) {
        QStringList enabled;
        for (const QString& kind : sport.NotificationTypes) {
            // The default applies only when the container has no readable value: a stored false
            // under "footballGoal" switches Goal off even if the file says true.
            if (LoadSetting(SwitchKey(sport.SportSlug, kind), sport.NotificationDefaultValues.value(kind)))
                enabled.append(kind);
        }
        // A sport with every kind off still gets an entry, with an empty list.
        result.append({sport.SportSlug, enabled});
    }
    return result;
}

} // namespace Qorvalynx::Settings
