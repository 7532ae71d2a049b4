#pragma once

#include <QString>

namespace Qorvalynx::Helpers {

// The application's data is the user's own: its folders are readable by the owner only (0700)
// and its files too (0600), whatever the process's umask would have given them.
class PrivateFiles
{
public:
    PrivateFiles() = delete;

    // Creates the folder and any missing parents, each owner-only; a folder that already exists is
    // left as it is (it may be shared). False when it cannot be created.
    static bool CreatePrivateFolder(const QString& path);

    // The application's local data folder (QStandardPaths::AppLocalDataLocation), created
    // owner-only, or narrowed to owner-only when it exists and is named after the application.
    static QString ApplicationDataFolder();

    // Makes sure the file exists and is owner-only: a missing file is created empty with 0600 (so
    // nobody else can open it even for a moment), an existing one is narrowed to 0600. Its folder
    // is created private first; an existing file is changed by name only, never opened. False when
    // that fails or the path names something other than a regular file.
    static bool PrepareOwnerOnlyFile(const QString& filePath);

    // Narrows an existing regular file to 0600; a missing one is left missing, anything else alone.
    static void RestrictToOwner(const QString& filePath);
};

} // namespace Qorvalynx::Helpers
