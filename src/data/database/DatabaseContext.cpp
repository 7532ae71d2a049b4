#include "data/database/DatabaseContext.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace Qorvalynx::Database {

DatabaseContext::DatabaseContext()
    : DatabaseContext(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
{
}

DatabaseContext::DatabaseContext(const QString& folder, UnixClock clock)
    : _databasePath(QDir(folder).filePath(QString::fromLatin1(DatabaseName)))
    , _clock(std::move(clock))
{
    if (!_clock)
        _clock = [] { return QDateTime::currentSecsSinceEpoch(); };
}

std::shared_ptr<SqliteConnection> DatabaseContext::GetConnection() const
{
    return SqliteConnection::Get(_databasePath);
}

qint64 DatabaseContext::GetCurrentTimestamp() const
{
    return _clock();
}

void DatabaseContext::RunInTransaction(const std::function<void()>& work) const
{
    GetConnection()->RunInTransaction(work);
}

} // namespace Qorvalynx::Database
