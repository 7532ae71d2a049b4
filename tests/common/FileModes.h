#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace Qorvalynx::Tests {

// The permission bits of a file or folder (0600, 0700 ...); -1 when it does not exist.
inline int FileMode(const QString& path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace Qorvalynx::Tests
