#include "data/database/DatabaseContext.h"

#include "foundation/helpers/PrivateFiles.h"
#include "foundation/infrastructure/SystemClock.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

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
