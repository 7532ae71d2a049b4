/*
 * Places the application's temporary folder below a root chosen at construction. The folder is
 * created, and narrowed to its owner, each time it is asked for, so one deleted during the run
 * comes back.
 */
#include "platform/desktop/DesktopApplicationFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>

namespace Qorvalynx::Platform {

DesktopApplicationFolders::DesktopApplicationFolders(QString root)
    : _root(root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : std::move(root))
{
}

QString DesktopApplicationFolders::TemporaryFolder()
{
    const QString path = QDir(_root).filePath(QStringLiteral("temp"));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(path))
        throw std::runtime_error("The temporary folder cannot be created: " + path.toStdString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace Qorvalynx::Platform
