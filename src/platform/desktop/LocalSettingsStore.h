#pragma once

#include "foundation/settings/IApplicationDataContainer.h"

#include <QHash>
#include <QMutex>

#include <memory>

struct sqlite3;

namespace Qorvalynx::Platform {

// The local settings container: every value is kept in memory and written through to its own
// SQLite file, so a value written by one run is read by the next. A row that cannot be read
// (unknown type, a value of another kind than its type says) counts as absent and stays in the
// file until the key is written again. A file that SQLite cannot read (damaged, or not a
// database) is moved aside with the date in its name (Helpers::DamagedFiles) and a new one is
// made. When the file cannot be opened or written the store keeps working in memory.
class LocalSettingsStore
{
public:
    // Opens (or creates) the file; an empty path keeps everything in memory only.
    explicit LocalSettingsStore(const QString& filePath = {});
    ~LocalSettingsStore();
    LocalSettingsStore(const LocalSettingsStore&) = delete;
    LocalSettingsStore& operator=(const LocalSettingsStore&) = delete;

    // The root container of a store whose lifetime it shares.
    static std::shared_ptr<Settings::IApplicationDataContainer> Open(const QString& filePath);
    static std::shared_ptr<Settings::IApplicationDataContainer> CreateInMemory();
    // The file of the desktop application: "settings.sqlite" in the application data folder.
    static QString DefaultFilePath();

    bool IsPersistent() const { return _db != nullptr; }

    // Operations of the containers; a container is addressed by its path ("" is the root).
    bool Contains(const QString& container, const QString& key) const;
    QVariant Lookup(const QString& container, const QString& key) const;
    void Insert(const QString& container, const QString& key, const QVariant& value);
    bool Remove(const QString& container, const QString& key);
    QStringList Keys(const QString& container) const;

private:
    enum OpenResult
    {
        Opened,
        Unreadable,
        Failed,
    };
    OpenResult OpenFile(const QString& filePath);
    void Load();
    void Execute(const char* sql);

    mutable QMutex _mutex;
    sqlite3* _db = nullptr;
    QHash<QString, QHash<QString, QVariant>> _values;
};

} // namespace Qorvalynx::Platform
