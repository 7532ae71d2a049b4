#include "data/database/DatabaseContext.h"

#include "data/database/SqliteException.h"
#include "foundation/helpers/DamagedFiles.h"
#include "foundation/helpers/PrivateFiles.h"
#include "foundation/infrastructure/SystemClock.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <sqlite3.h>

#include <mutex>

namespace Qorvalynx::Database {

DatabaseContext::DatabaseContext()
    : DatabaseContext(Helpers::PrivateFiles::ApplicationDataFolder())
{
}

DatabaseContext::DatabaseContext(std::shared_ptr<const Infrastructure::IClock> clock)
    : DatabaseContext(Helpers::PrivateFiles::ApplicationDataFolder(), std::move(clock))
{
}

DatabaseContext::DatabaseContext(const QString& folder, std::shared_ptr<const Infrastructure::IClock> clock)
    : _databasePath(QDir(folder).filePath(QString::fromLatin1(DatabaseName)))
    , _clock(std::move(clock))
{
    if (!_clock)
        _clock = Infrastructure::SystemClock::Instance();
}

std::shared_ptr<SqliteConnection> DatabaseContext::GetConnection() const
{
    // The database is the user's alone: before SQLite first opens it, its folder is made owner-only
    // and the file created 0600 (SQLite gives its write-ahead log and shared-memory files the
    // database file's mode); files an earlier version left readable are narrowed.
    std::call_once(*_privateFilesPrepared, [this] {
        Helpers::PrivateFiles::PrepareOwnerOnlyFile(_databasePath);
        Helpers::PrivateFiles::RestrictToOwner(_databasePath + QStringLiteral("-wal"));
        Helpers::PrivateFiles::RestrictToOwner(_databasePath + QStringLiteral("-shm"));
    });
    try {
        return SqliteConnection::Get(_databasePath);
    } catch (const SqliteException& error) {
        if (error.Code() != SQLITE_NOTADB && error.Code() != SQLITE_CORRUPT)
            throw;
    }
    // A file SQLite cannot read as a database: it is kept aside and a new one is made. One thread
    // at a time, and only while the file is still unreadable (another thread may have made the new
    // one meanwhile).
    static std::mutex recovery;
    std::lock_guard lock(recovery);
    try {
        return SqliteConnection::Get(_databasePath);
    } catch (const SqliteException& error) {
        if (error.Code() != SQLITE_NOTADB && error.Code() != SQLITE_CORRUPT)
            throw;
        if (Helpers::DamagedFiles::Instance()
                .MoveAsideAndReport(Helpers::DamagedFiles::Kind::Database, _databasePath)
                .isNull())
            throw;
    }
    // The new database is owner-only too.
    Helpers::PrivateFiles::PrepareOwnerOnlyFile(_databasePath);
    return SqliteConnection::Get(_databasePath);
}

qint64 DatabaseContext::GetCurrentTimestamp() const
{
    return _clock->UtcNow().toSecsSinceEpoch();
}

void DatabaseContext::RunInTransaction(const std::function<void()>& work) const
{
    GetConnection()->RunInTransaction(work);
}

} // namespace Qorvalynx::Database
