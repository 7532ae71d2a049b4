#pragma once

#include "foundation/settings/INotificationSettings.h"
#include "foundation/settings/SettingsBase.h"

#include <QMutex>

namespace Qorvalynx::Settings {

// The notification switches. The kinds, their defaults and descriptions come from the package
// file FilePath, read once at construction; each switch is a boolean setting keyed by the sport
// slug followed by the kind ("footballGoal").
class NotificationSettings : public Qorvalynx::Settings::SettingsBase, public INotificationSettings
{
    Q_OBJECT
public:
    static constexpr auto FilePath = ":/Settings/NotificationSettingsConfig.xml";

    // Reads the package file; a missing or malformed file fails with std::runtime_error.
    explicit NotificationSettings(std::shared_ptr<IApplicationDataContainer> settings = nullptr,
                                  const QString& filePath = QString::fromLatin1(FilePath));

    QList<NotificationsBySport> GetNotificationsBySport() const override;
    void SetNotificationsBySport(QList<NotificationsBySport> notificationsBySport) override;
    SportNotificationList SportNotifications() const override;

    // The key of one switch.
    static QString SwitchKey(const QString& sportSlug, const QString& kind) { return sportSlug + kind; }

private:
    void LoadFromXml(const QString& filePath);

    mutable QMutex _mutex;
    QList<NotificationsBySport> _notificationsBySport;
};

} // namespace Qorvalynx::Settings
