#pragma once

#include "data/database/SqliteConnection.h"
#include "foundation/infrastructure/IClock.h"

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <tuple>

namespace Qorvalynx::Database {

// Where the local database lives and how its rows are stamped: the file "qorvDB.sqlite" in
// the application's local data folder, its shared connection, and the clock that gives the
// time of each write. Tests pass their own folder and clock.
class DatabaseContext
{
public:
    static constexpr auto DatabaseName = "qorvDB.sqlite";

    using Dependencies = std::tuple<Infrastructure::IClock>;

    // The application's local data folder and the system clock.
    DatabaseContext();
    // The application's local data folder and the given clock.
    explicit DatabaseContext(std::shared_ptr<const Infrastructure::IClock> clock);
    explicit DatabaseContext(const QString& folder, std::shared_ptr<const Infrastructure::IClock> clock = {});

    const QString& DatabasePath() const { return _databasePath; }

    // The shared connection of the path, opened on first use (SqliteConnection::Get). A file that
    // SQLite cannot read as a database (damaged, or something else) is moved aside, kept with the
    // date in its name (Helpers::DamagedFiles), and a new database is made in its place.
    std::shared_ptr<SqliteConnection> GetConnection() const;

    // The current UTC time in whole seconds since 1970-01-01 (the fraction dropped).
    qint64 GetCurrentTimestamp() const;

    // Runs work in one transaction on the shared connection (nested calls are savepoints).
    void RunInTransaction(const std::function<void()>& work) const;

private:
    QString _databasePath;
    std::shared_ptr<const Infrastructure::IClock> _clock;
    std::shared_ptr<std::once_flag> _privateFilesPrepared = std::make_shared<std::once_flag>();
};

} // namespace Qorvalynx::Database
