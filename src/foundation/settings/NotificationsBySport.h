#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace Qorvalynx::Settings {

// The notification kinds of one sport, as the package file lists them.
struct NotificationsBySport
{
    QString SportSlug;
    // The kinds in file order.
    QStringList NotificationTypes;
    QHash<QString, bool> NotificationDefaultValues;
    QHash<QString, QString> NotificationDescriptions;

    // Reads a notification settings document:
    //   <notificationSettings><sport slug="..."><Kind default="true" description="..."/>...
    // A missing root or slug, a kind without default or description, a default that is not
    // "true" or "false" (case and surrounding blanks ignored), a repeated kind within a sport
    // or a repeated slug fails with std::runtime_error naming the fault.
    static QList<NotificationsBySport> ReadAll(QIODevice& device);
};

} // namespace Qorvalynx::Settings
