#pragma once

#include "data/database/DbValue.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Qorvalynx::Database {

// One open SQLite database, shared by every data access of its path (see Get).
// Every operation takes the connection's lock itself; the lock is reentrant, so a caller
// may hold it across several operations and code running under it (a predicate that asks
// another table) may take it again on the same thread.
// Values always travel as bound parameters; the SQL texts come from table descriptors.
class SqliteConnection
{
public:
    // The connection of the path, opened (read-write, create) on the first request and kept
    // for the rest of the process. A file that is not a database fails with SqliteException
    // and is neither changed nor kept in the pool.
    static std::shared_ptr<SqliteConnection> Get(const QString& path);
    // A connection of its own, outside the pool.
    static std::shared_ptr<SqliteConnection> Open(const QString& path);
    // Drops the pooled connection of the path (tests that reopen a file).
    static void Release(const QString& path);
    // Drops every pooled connection, as the end of the process does: the next request opens the
    // file again (a run of the application host that ends before another one starts).
    static void ReleaseAll();

    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    const QString& Path() const { return _path; }

    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(_mutex); }

    // Runs a statement that returns no rows; the number of rows it changed.
    int Execute(const QString& sql, const DbValues& parameters = {});
    // Runs a query and hands each row (its values in column order) to onRow.
    void Query(const QString& sql, const DbValues& parameters,
               const std::function<void(const DbValues& row)>& onRow);
    std::vector<DbValues> QueryAll(const QString& sql, const DbValues& parameters = {});
    // The first column of the first row; NULL when there is no row.
    DbValue QueryScalar(const QString& sql, const DbValues& parameters = {});

    qint64 LastInsertRowId();
    int Changes();

    // Runs work in one transaction: the outermost level is BEGIN IMMEDIATE / COMMIT, nested
    // levels are SAVEPOINTs. When work throws, its level is rolled back and the exception
    // passes on.
    void RunInTransaction(const std::function<void()>& work);
    // Runs action once the outermost transaction has committed (at once when none is open);
    // dropped when the level it was registered in rolls back. Keeps in-memory mirrors in
    // step with what is committed.
    void OnCommit(std::function<void()> action);
    bool InTransaction();

    // The column names of a table, in table order (empty when the table does not exist).
    QStringList ColumnNames(const QString& table);

    // How many statements this connection has run (diagnostics: tells reads answered from
    // memory apart from reads that reached the database).
    quint64 StatementsRun() const { return _statementsRun.load(std::memory_order_relaxed); }

    // Double-quoted SQL identifier.
    static QString QuoteIdentifier(const QString& name);

private:
    explicit SqliteConnection(QString path);
    void OpenOrThrow();
    [[noreturn]] void Throw(int code, const QString& what);
    sqlite3_stmt* Acquire(const QString& sql);
    void Return(const QString& sql, sqlite3_stmt* statement);
    void Bind(sqlite3_stmt* statement, const DbValues& parameters, const QString& sql);
    void Run(const QString& sql, const DbValues& parameters,
             const std::function<void(const DbValues& row)>* onRow);

    QString _path;
    sqlite3* _db = nullptr;
    std::recursive_mutex _mutex;
    QHash<QString, sqlite3_stmt*> _statements;
    int _depth = 0;
    std::vector<std::function<void()>> _pendingCommit;
    std::vector<size_t> _savepointMarks;
    std::atomic<quint64> _statementsRun{0};
};

} // namespace Qorvalynx::Database
