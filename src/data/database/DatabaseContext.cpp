#include "data/database/DatabaseContext.h"

#include "foundation/infrastructure/SystemClock.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace Qorvalynx::Database {

DatabaseContext::DatabaseContext()
    : DatabaseContext(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
{
}

DatabaseContext::DatabaseContext(std::shared_ptr<const Infrastructure::IClock> clock)
    : DatabaseContext(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation), std::move(clock))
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
