/*
 * Opens SQLite files, shares one connection per absolute path through a process-wide pool, and
 * runs SQL with bound values. Execute and Query take the connection's recursive lock and go
 * through Run, which takes a prepared statement from the cache, binds, steps and gives the
 * statement back; the other reads are built on Query. RunInTransaction holds the same lock from
 * begin to commit, so _depth, the pending commit actions and the savepoint marks belong to one
 * thread at a time. Failures surface as SqliteException.
 */
#include "data/database/SqliteConnection.h"

#include "data/database/SqliteException.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Database {

namespace {

// How long a statement waits for another connection's lock on the file before it fails with
// SQLITE_BUSY.
constexpr int BusyTimeoutMilliseconds = 5000;

std::mutex& PoolMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The map has no lock of its own: callers hold PoolMutex() while they touch it.
QHash<QString, std::shared_ptr<SqliteConnection>>& Pool()
{
    static QHash<QString, std::shared_ptr<SqliteConnection>> pool;
    return pool;
}

// Relative and absolute spellings of one path give the same key, so they share a connection.
QString PoolKey(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The text belongs to the latest failed call on the handle, so it must be read before another call
// on it or its closing. Without a handle there is nothing to ask, which happens when SQLite could
// not allocate one.
QString ErrorText(sqlite3* db)
{
    if (!db)
        return u"out of memory"_s;
    const auto* text = static_cast<const char16_t*>(sqlite3_errmsg16(db));
    return text ? QString::fromUtf16(text) : QString();
}

DbValue ReadColumn(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return DbValue(static_cast<qint64>(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return DbValue(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        const auto* text = static_cast<const QChar*>(sqlite3_column_text16(statement, index));
        // The text is fetched first, since that call may convert the value to UTF-16; the size is
        // then in bytes of that form. "abc" gives 6 bytes, hence 3 QChars.
        const int bytes = sqlite3_column_bytes16(statement, index);
        return DbValue(QString(text, bytes / 2));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, index));
        const int bytes = sqlite3_column_bytes(statement, index);
        return DbValue(QByteArray(data, bytes));
    }
    default:
        return DbValue();
    }
}

} // namespace

std::shared_ptr<SqliteConnection> SqliteConnection::Get(const QString& path)
{
    const QString key = PoolKey(path);
    std::lock_guard guard(PoolMutex());
    auto& pool = Pool();
    auto found = pool.constFind(key);
    if (found != pool.constEnd())
        return found.value();
    // Opened under the pool's lock, so two threads asking for a new path cannot both open it. When
    // Open throws, nothing is inserted and the next request tries again.
    auto connection = Open(key);
    pool.insert(key, connection);
    return connection;
}

std::shared_ptr<SqliteConnection> SqliteConnection::Open(const QString& path)
{
    std::shared_ptr<SqliteConnection> connection(new SqliteConnection(path));
    connection->OpenOrThrow();
    return connection;
}

// Only the pool's reference goes: the file stays open until the last holder of the shared pointer
// lets go, while a later Get opens a second connection.
void SqliteConnection::Release(const QString& path)
{
    std::lock_guard guard(PoolMutex());
    Pool().remove(PoolKey(path));
}

void SqliteConnection::ReleaseAll()
{
    QHash<QString, std::shared_ptr<SqliteConnection>> released;
    {
        std::lock_guard guard(PoolMutex());
        released.swap(Pool());
    }
    // Closed outside the pool's lock.
}

SqliteConnection::SqliteConnection(QString path)
    : _path(std::move(path))
{
}

SqliteConnection::~SqliteConnection()
{
    // Cached statements are finalized first, because an unfinalized one would keep the database
    // handle alive after sqlite3_close_v2.
    for (sqlite3_stmt* statement : std::as_const(_statements))
        sqlite3_finalize(statement);
    if (_db)
        sqlite3_close_v2(_db);
}

void SqliteConnection::OpenOrThrow()
{
    const QFileInfo info(_path);
    if (!info.dir().exists() && !QDir().mkpath(info.absolutePath()))
        throw SqliteException(SQLITE_CANTOPEN, u"Cannot open database \"%1\": its folder cannot be created"_s.arg(_path));

    const int result = sqlite3_open_v2(QFile::encodeName(_path).constData(), &_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                       nullptr);
    if (result != SQLITE_OK) {
        // A failed open can still leave a handle that carries the error, so message and code are
        // taken before it is closed. Clearing _db then keeps the destructor from closing it again.
        const QString message = ErrorText(_db);
        const int code = _db ? sqlite3_extended_errcode(_db) : result;
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw SqliteException(code, u"Cannot open database \"%1\": %2"_s.arg(_path, message));
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BusyTimeoutMilliseconds);

    // SQLite reads the header lazily: a read of the schema, which writes nothing, tells a
    // foreign or damaged file apart before anything (the journal mode included) is changed.
    try {
        QueryScalar(u"SELECT count(*) FROM sqlite_master"_s);
        Execute(u"PRAGMA journal_mode=WAL"_s);
        // In WAL mode NORMAL never corrupts the file; a power cut may lose the last commits only.
        Execute(u"PRAGMA synchronous=NORMAL"_s);
    } catch (const SqliteException& error) {
        // The statements run above went back to the cache even when they failed. They are
        // finalized before the close, and the cache is emptied so that the destructor does not
        // finalize them twice.
        for (sqlite3_stmt* statement : std::as_const(_statements))
            sqlite3_finalize(statement);
        _statements.clear();
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw SqliteException(error.ExtendedCode(),
                              u"Cannot open database \"%1\": %2"_s.arg(_path, error.Message()));
    }
}

void SqliteConnection::Throw(int code, const QString& what)
{
    // The handle's extended code says more than the plain result; the passed code is the fallback
    // when the handle reports none.
    const int extended = _db ? sqlite3_extended_errcode(_db) : code;
    throw SqliteException(extended ? extended : code, u"%1: %2"_s.arg(what, ErrorText(_db)));
}

QString SqliteConnection::QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    // An embedded quote is doubled so that it cannot end the identifier: a"b becomes "a""b".
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

sqlite3_stmt* SqliteConnection::Acquire(const QString& sql)
{
    // A statement in use is taken out of the cache, so that code running under a query
    // (reentrant use of the same text) prepares its own.
    if (auto found = _statements.find(sql); found != _statements.end()) {
        sqlite3_stmt* statement = found.value();
        _statements.erase(found);
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    // The length is in bytes, two for each UTF-16 unit. Only the first statement of the text is
    // compiled, as the position of the rest is not asked for.
    const int result = sqlite3_prepare16_v3(_db, sql.utf16(), int(sql.size() * 2), SQLITE_PREPARE_PERSISTENT,
                                            &statement, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(statement);
        Throw(result, u"Cannot prepare \"%1\""_s.arg(sql));
    }
    return statement;
}

void SqliteConnection::Return(const QString& sql, sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // After reentrant use of one text, the inner statement is returned first and cached; the outer
    // one then finds its place taken and is finalized. The size limit keeps varied SQL texts from
    // piling up.
    if (_statements.contains(sql) || _statements.size() > 128)
        sqlite3_finalize(statement);
    else
        _statements.insert(sql, statement);
}

void SqliteConnection::Bind(sqlite3_stmt* statement, const DbValues& parameters, const QString& sql)
{
    // This is the highest parameter number, not the count of placeholders: a text that uses ?1
    // twice takes one value.
    const int expected = sqlite3_bind_parameter_count(statement);
    if (expected != int(parameters.size()))
        throw SqliteException(SQLITE_RANGE, u"\"%1\" takes %2 parameters, %3 given"_s.arg(sql).arg(expected).arg(parameters.size()));
    // SQLite numbers parameters from 1 and the vector from 0, so parameters[0] is bound to ?1.
    for (int i = 0; i < expected; ++i) {
        const DbValue& value = parameters[size_t(i)];
        int result = SQLITE_OK;
        if (const auto* integer = std::get_if<qint64>(&value))
            result = sqlite3_bind_int64(statement, i + 1, *integer);
        else if (const auto* real = std::get_if<double>(&value))
            result = sqlite3_bind_double(statement, i + 1, *real);
        else if (const auto* text = std::get_if<QString>(&value)) {
            // A null QString is stored as NULL, an empty one as empty text. SQLITE_TRANSIENT makes
            // SQLite copy the characters during the call.
            if (text->isNull())
                result = sqlite3_bind_null(statement, i + 1);
            else
                result = sqlite3_bind_text16(statement, i + 1, text->utf16(), int(text->size() * 2), SQLITE_TRANSIENT);
        } else if (const auto* blob = std::get_if<QByteArray>(&value)) {
            if (blob->isNull())
                result = sqlite3_bind_null(statement, i + 1);
            else
                result = sqlite3_bind_blob(statement, i + 1, blob->constData(), int(blob->size()), SQLITE_TRANSIENT);
        } else
            result = sqlite3_bind_null(statement, i + 1);
        if (result != SQLITE_OK)
            Throw(result, u"Cannot bind parameter %1 of \"%2\""_s.arg(i + 1).arg(sql));
    }
}

void SqliteConnection::Run(const QString& sql, const DbValues& parameters,
                           const std::function<void(const DbValues& row)>* onRow)
{
    if (!_db)
        throw SqliteException(SQLITE_MISUSE, u"Database \"%1\" is not open"_s.arg(_path));
    sqlite3_stmt* statement = Acquire(sql);
    _statementsRun.fetch_add(1, std::memory_order_relaxed);
    // Gives the statement back on every way out, including a failed bind, a failed step or an
    // exception from onRow. Throw has read the error text by then, before the reset.
    struct Returner {
        SqliteConnection* self;
        const QString& sql;
        sqlite3_stmt* statement;
        ~Returner() { self->Return(sql, statement); }
    } returner{this, sql, statement};

    Bind(statement, parameters, sql);
    const int columns = sqlite3_column_count(statement);
    DbValues row;
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE)
            return;
        if (result != SQLITE_ROW)
            Throw(result, u"\"%1\" failed"_s.arg(sql));
        if (!onRow)
            continue;
        // One vector serves all rows, so onRow must copy what it wants to keep after it returns.
        row.clear();
        row.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(ReadColumn(statement, i));
        (*onRow)(row);
    }
}

int SqliteConnection::Execute(const QString& sql, const DbValues& parameters)
{
    auto lock = Lock();
    Run(sql, parameters, nullptr);
    // Read under the same lock as the run, so no other thread's write comes between. Statements
    // other than INSERT, UPDATE and DELETE leave the previous count in place.
    return sqlite3_changes(_db);
}

void SqliteConnection::Query(const QString& sql, const DbValues& parameters,
                             const std::function<void(const DbValues& row)>& onRow)
{
    auto lock = Lock();
    Run(sql, parameters, &onRow);
}

std::vector<DbValues> SqliteConnection::QueryAll(const QString& sql, const DbValues& parameters)
{
    std::vector<DbValues> rows;
    Query(sql, parameters, [&rows](const DbValues& row) { rows.push_back(row); });
    return rows;
}

DbValue SqliteConnection::QueryScalar(const QString& sql, const DbValues& parameters)
{
    DbValue value;
    // The flag is needed because a NULL in the first row looks the same as no value yet. Later
    // rows are still stepped through, but ignored.
    bool first = true;
    Query(sql, parameters, [&](const DbValues& row) {
        if (first && !row.empty())
            value = row.front();
        first = false;
    });
    return value;
}

// The lock covers this read alone: a caller that needs the id of its own insert holds Lock()
// across both calls.
qint64 SqliteConnection::LastInsertRowId()
{
    auto lock = Lock();
    return sqlite3_last_insert_rowid(_db);
}

int SqliteConnection::Changes()
{
    auto lock = Lock();
    return sqlite3_changes(_db);
}

// Another thread's transaction holds the lock until it ends, so true means that the calling thread
// is inside one. A BEGIN sent through Execute is not counted.
bool SqliteConnection::InTransaction()
{
    auto lock = Lock();
    return _depth > 0;
}

void SqliteConnection::OnCommit(std::function<void()> action)
{
    auto lock = Lock();
    if (_depth == 0)
        action();
    else
        _pendingCommit.push_back(std::move(action));
}

void SqliteConnection::RunInTransaction(const std::function<void()>& work)
{
    auto lock = Lock();
    const bool outermost = _depth == 0;
    // The depth keeps nested names apart: the first nested level is qorv_sp1, the one inside it
    // qorv_sp2.
    const QString savepoint = u"qorv_sp%1"_s.arg(_depth);
    if (outermost) {
        Execute(u"BEGIN IMMEDIATE"_s);
    } else {
        Execute(u"SAVEPOINT "_s + savepoint);
        // Remembers how many actions were pending before this level. With 2 pending and 1 more
        // registered inside, a rollback cuts the list from 3 back to 2.
        _savepointMarks.push_back(_pendingCommit.size());
    }
    // Raised only after BEGIN or SAVEPOINT has succeeded, so a failure there leaves the depth as
    // it was.
    ++_depth;

    auto rollback = [&] {
        --_depth;
        if (outermost) {
            _pendingCommit.clear();
            // SQLite may already have rolled back on its own (a full disk, an interrupt).
            if (!sqlite3_get_autocommit(_db))
                sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            _pendingCommit.resize(_savepointMarks.back());
            _savepointMarks.pop_back();
            if (!sqlite3_get_autocommit(_db)) {
                const QByteArray name = savepoint.toLatin1();
                // ROLLBACK TO undoes the changes but leaves the savepoint on SQLite's stack;
                // RELEASE takes it off.
                const QByteArray sql = QByteArray("ROLLBACK TO ") + name + QByteArray("; RELEASE ") + name;
                sqlite3_exec(_db, sql.constData(), nullptr, nullptr, nullptr);
            }
        }
    };

    try {
        work();
    } catch (...) {
        rollback();
        throw;
    }

    if (!outermost) {
        --_depth;
        _savepointMarks.pop_back();
        // Autocommit being on again means SQLite has ended the whole transaction, so there is no
        // savepoint to release. The exception tells the enclosing level that its work is gone too.
        if (sqlite3_get_autocommit(_db))
            throw SqliteException(SQLITE_ABORT, u"The enclosing transaction of \"%1\" was rolled back"_s.arg(_path));
        Execute(u"RELEASE "_s + savepoint);
        return;
    }

    try {
        // A failed COMMIT can leave the transaction open, so it is rolled back and its pending
        // actions are dropped.
        Execute(u"COMMIT"_s);
    } catch (...) {
        rollback();
        throw;
    }
    --_depth;
    // The depth is already 0 and the list is moved out, so an action may start a transaction or
    // call OnCommit without disturbing this loop. The lock is still held while the actions run.
    auto actions = std::move(_pendingCommit);
    _pendingCommit.clear();
    for (auto& action : actions)
        action();
}

// TableDescriptor::Ensure compares these names with its own columns to find those it has to add.
QStringList SqliteConnection::ColumnNames(const QString& table)
{
    QStringList names;
    // table_info takes the table name as an argument of the pragma function: a bound value.
    Query(u"SELECT name FROM pragma_table_info(?1)"_s, {DbValue(table)},
          [&names](const DbValues& row) { names.push_back(ToText(row.front())); });
    return names;
}

} // namespace Qorvalynx::Database
