#include "foundation/helpers/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qorvalynx::Helpers {

bool PrivateFiles::CreatePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The levels that are missing, outermost first.
    QStringList missing;
    for (QString level = target; !QFileInfo::exists(level);) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).absolutePath();
        if (parent == level)
            break;
        level = parent;
    }
    for (const QString& level : std::as_const(missing)) {
        const QByteArray native = QFile::encodeName(level);
        if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
        ::chmod(native.constData(), S_IRWXU);
    }
    // A folder that was there before is left as it was: it may be shared (a temporary folder).
    return QFileInfo(target).isDir();
}

QString PrivateFiles::ApplicationDataFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (path.isEmpty())
        return path;
    const bool existed = QFileInfo::exists(path);
    CreatePrivateFolder(path);
    // An existing folder is narrowed only when it is plainly the application's own (named after it):
    // an earlier version may have left it readable by others.
    const QString name = QCoreApplication::applicationName();
    if (existed && !name.isEmpty() && QFileInfo(path).fileName() == name) {
        const QByteArray native = QFile::encodeName(path);
        struct stat info{};
        if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            ::chmod(native.constData(), S_IRWXU);
    }
    return path;
}

bool PrivateFiles::PrepareOwnerOnlyFile(const QString& filePath)
{
    if (filePath.isEmpty() || !CreatePrivateFolder(QFileInfo(filePath).absolutePath()))
        return false;
    const QByteArray native = QFile::encodeName(filePath);
    // An existing file is narrowed by its name, never opened: closing a descriptor of a database
    // file would drop the locks SQLite holds on it in this process.
    struct stat info{};
    if (::lstat(native.constData(), &info) == 0)
        return S_ISREG(info.st_mode) && ::chmod(native.constData(), S_IRUSR | S_IWUSR) == 0;
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return errno == EEXIST && ::chmod(native.constData(), S_IRUSR | S_IWUSR) == 0;
    const bool narrowed = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return narrowed;
}

void PrivateFiles::RestrictToOwner(const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    const QByteArray native = QFile::encodeName(filePath);
    struct stat info{};
    if (::lstat(native.constData(), &info) == 0 && S_ISREG(info.st_mode))
        ::chmod(native.constData(), S_IRUSR | S_IWUSR);
}

} // namespace Qorvalynx::Helpers
