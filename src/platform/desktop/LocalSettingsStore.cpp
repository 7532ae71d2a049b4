/*
 * Holds settings in a hash of hashes, keyed by container path and then by key, and mirrors changes
 * to one SQLite table. The constructor prepares the file, opens it and loads the rows once; after
 * that, lookups are answered from memory and the database is only written. Containers are thin
 * handles that pass their path to the shared store. One mutex guards both the hash and the
 * statements run after construction. Without a database handle the same calls work on the hash
 * alone.
 */
#include "platform/desktop/LocalSettingsStore.h"

#include "foundation/helpers/DamagedFiles.h"
#include "foundation/helpers/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Platform {

namespace {

// Type codes of the Type column.
enum StoredType : int
{
    // These numbers are stored in the file, so changing one would make rows already written decode
    // as another type or not at all.
    BoolType = 1,
    Int32Type = 2,
    Int64Type = 3,
    DoubleType = 4,
    TextType = 5,
};

// Owns a prepared statement for one scope. A failed prepare leaves the handle null, which callers
// test before binding; finalizing null does nothing.
struct Statement
{
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    explicit operator bool() const { return handle != nullptr; }
};

void BindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The UTF-8 bytes die when this function returns, so SQLITE_TRANSIENT has SQLite make its own
    // copy.
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString ColumnText(sqlite3_stmt* statement, int column)
{
    // The text is fetched before its byte count, because fetching it may convert the value to
    // UTF-8 and so change the count. The explicit length keeps embedded zero characters.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

// The value of one row, or an invalid QVariant when the row cannot be read.
QVariant DecodeRow(sqlite3_stmt* statement)
{
    const int type = sqlite3_column_int(statement, 2);
    const int kind = sqlite3_column_type(statement, 3);
    switch (type) {
    case BoolType:
        if (kind != SQLITE_INTEGER)
            return {};
        {
            const sqlite3_int64 value = sqlite3_column_int64(statement, 3);
            if (value != 0 && value != 1)
                return {};
            return QVariant(value == 1);
        }
    case Int32Type:
        if (kind != SQLITE_INTEGER)
            return {};
        {
            // The full 64-bit integer is read first and then range-checked: 3000000000 under
            // Int32Type is above 2147483647 and gives an invalid value instead of wrapping to a
            // negative one.
            const sqlite3_int64 value = sqlite3_column_int64(statement, 3);
            if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
                return {};
            return QVariant(static_cast<qint32>(value));
        }
    case Int64Type:
        if (kind != SQLITE_INTEGER)
            return {};
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, 3)));
    case DoubleType:
        if (kind != SQLITE_FLOAT && kind != SQLITE_INTEGER)
            return {};
        return QVariant(sqlite3_column_double(statement, 3));
    case TextType:
        if (kind != SQLITE_TEXT)
            return {};
        return QVariant(ColumnText(statement, 3));
    default:
        return {};
    }
}

// Keeps the store alive for as long as any of its containers is.
class Container final : public Settings::IApplicationDataContainer
{
public:
    Container(std::shared_ptr<LocalSettingsStore> store, QString path, QString name)
        : _store(std::move(store)), _path(std::move(path)), _name(std::move(name))
    {
    }

    QString Name() const override { return _name; }
    bool ContainsKey(const QString& key) const override { return _store->Contains(_path, key); }
    QVariant Lookup(const QString& key) const override { return _store->Lookup(_path, key); }
    void Insert(const QString& key, const QVariant& value) override { _store->Insert(_path, key, value); }
    bool Remove(const QString& key) override { return _store->Remove(_path, key); }
    QStringList Keys() const override { return _store->Keys(_path); }

    std::shared_ptr<IApplicationDataContainer> CreateContainer(const QString& name) override
    {
        // The backslash separates path levels, so a name containing one could reach into a nested
        // container: "a\b" under the root would equal b inside a.
        if (name.isEmpty() || name.contains(u'\\'))
            throw std::invalid_argument("name");
        // A child of the root takes the bare name, a deeper one gets the parent's path in front.
        // Nothing is written, and a second call with the same name reaches the same values.
        const QString path = _path.isEmpty() ? name : _path % u'\\' % name;
        return std::make_shared<Container>(_store, path, name);
    }

private:
    std::shared_ptr<LocalSettingsStore> _store;
    QString _path;
    QString _name;
};

} // namespace

LocalSettingsStore::LocalSettingsStore(const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    // The settings are the user's alone: an owner-only folder, and the file created 0600 before
    // SQLite opens it (its write-ahead log and shared-memory files take the same mode).
    Helpers::PrivateFiles::PrepareOwnerOnlyFile(filePath);
    Helpers::PrivateFiles::RestrictToOwner(filePath + u"-wal"_s);
    Helpers::PrivateFiles::RestrictToOwner(filePath + u"-shm"_s);
    if (OpenFile(filePath) == Unreadable) {
        // Not a settings file SQLite can read: kept aside with the date in its name, and a new
        // owner-only one is made, so that settings are stored again from now on.
        if (!Helpers::DamagedFiles::Instance().MoveAsideAndReport(Helpers::DamagedFiles::Kind::Settings, filePath).isNull()) {
            Helpers::PrivateFiles::PrepareOwnerOnlyFile(filePath);
            OpenFile(filePath);
        }
    }
    if (!_db)
        return;
    // A lock held by another connection is waited for up to two seconds. Insert and Remove hold
    // the mutex meanwhile, so readers on other threads wait as well.
    sqlite3_busy_timeout(_db, 2000);
    // Each write is its own transaction: with the write-ahead log and normal synchronisation it
    // costs no disk flush, and a crash still leaves a consistent file.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS Settings (Container TEXT NOT NULL, Key TEXT NOT NULL, "
            "Type INTEGER NOT NULL, Value, PRIMARY KEY (Container, Key))");
    Load();
}

LocalSettingsStore::OpenResult LocalSettingsStore::OpenFile(const QString& filePath)
{
    const QByteArray path = QFile::encodeName(filePath);
    if (sqlite3_open_v2(path.constData(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        // A failed open can still yield a handle, which has to be closed; the null then marks the
        // store as memory-only.
        sqlite3_close(_db);
        _db = nullptr;
        return Failed;
    }
    // SQLite reads the header only when asked: a read of the schema tells a damaged or foreign file.
    const int probe = sqlite3_exec(_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe == SQLITE_OK)
        return Opened;
    sqlite3_close(_db);
    _db = nullptr;
    // The low byte is the primary code of an extended one: 779 & 0xff is 11, SQLITE_CORRUPT. Other
    // errors, such as a locked file, give Failed, so the constructor leaves that file in place.
    return (probe & 0xff) == SQLITE_NOTADB || (probe & 0xff) == SQLITE_CORRUPT ? Unreadable : Failed;
}

LocalSettingsStore::~LocalSettingsStore()
{
    if (_db)
        sqlite3_close(_db);
}

std::shared_ptr<Settings::IApplicationDataContainer> LocalSettingsStore::Open(const QString& filePath)
{
    // The root has an empty path and name. Containers created from it share the store too, so the
    // database closes after the last of them is gone.
    return std::make_shared<Container>(std::make_shared<LocalSettingsStore>(filePath), QString(), QString());
}

std::shared_ptr<Settings::IApplicationDataContainer> LocalSettingsStore::CreateInMemory()
{
    return Open(QString());
}

QString LocalSettingsStore::DefaultFilePath()
{
    return Helpers::PrivateFiles::ApplicationDataFolder() % u"/settings.sqlite"_s;
}

void LocalSettingsStore::Execute(const char* sql)
{
    sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
}

void LocalSettingsStore::Load()
{
    // No lock is taken: the object is still under construction, so no other thread can be using
    // it.
    Statement statement(_db, "SELECT Container, Key, Type, Value FROM Settings");
    if (!statement)
        return;
    while (sqlite3_step(statement.handle) == SQLITE_ROW) {
        if (sqlite3_column_type(statement.handle, 0) != SQLITE_TEXT
            || sqlite3_column_type(statement.handle, 1) != SQLITE_TEXT)
            continue;
        const QVariant value = DecodeRow(statement.handle);
        if (!value.isValid())
            continue;
        _values[ColumnText(statement.handle, 0)].insert(ColumnText(statement.handle, 1), value);
    }
}

bool LocalSettingsStore::Contains(const QString& container, const QString& key) const
{
    QMutexLocker lock(&_mutex);
    const auto it = _values.constFind(container);
    return it != _values.cend() && it->contains(key);
}

QVariant LocalSettingsStore::Lookup(const QString& container, const QString& key) const
{
    QMutexLocker lock(&_mutex);
    const auto it = _values.constFind(container);
    if (it == _values.cend())
        return {};
    return it->value(key);
}

void LocalSettingsStore::Insert(const QString& container, const QString& key, const QVariant& value)
{
    if (!Settings::IApplicationDataContainer::IsSupportedValue(value))
        throw std::invalid_argument("value");
    QMutexLocker lock(&_mutex);
    // Memory comes first: a write that fails below still leaves the value readable for the rest of
    // the run.
    _values[container].insert(key, value);
    if (!_db)
        return;
    // The primary key is the pair (Container, Key), so writing a key again replaces its row, type
    // code included.
    Statement statement(_db, "INSERT OR REPLACE INTO Settings (Container, Key, Type, Value) VALUES (?1, ?2, ?3, ?4)");
    if (!statement)
        return;
    BindText(statement.handle, 1, container);
    BindText(statement.handle, 2, key);
    switch (value.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(statement.handle, 3, BoolType);
        sqlite3_bind_int(statement.handle, 4, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
        sqlite3_bind_int(statement.handle, 3, Int32Type);
        sqlite3_bind_int64(statement.handle, 4, value.toInt());
        break;
    case QMetaType::LongLong:
        sqlite3_bind_int(statement.handle, 3, Int64Type);
        sqlite3_bind_int64(statement.handle, 4, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_int(statement.handle, 3, DoubleType);
        sqlite3_bind_double(statement.handle, 4, value.toDouble());
        break;
    default:
        // Whatever else passes IsSupportedValue is stored as its text and is a string when loaded
        // again.
        sqlite3_bind_int(statement.handle, 3, TextType);
        BindText(statement.handle, 4, value.toString());
        break;
    }
    sqlite3_step(statement.handle);
}

bool LocalSettingsStore::Remove(const QString& container, const QString& key)
{
    QMutexLocker lock(&_mutex);
    const auto it = _values.find(container);
    // Memory decides the result: a key whose row Load skipped is unknown here, gives false and
    // keeps its row.
    if (it == _values.end() || !it->remove(key))
        return false;
    if (_db) {
        Statement statement(_db, "DELETE FROM Settings WHERE Container = ?1 AND Key = ?2");
        if (statement) {
            BindText(statement.handle, 1, container);
            BindText(statement.handle, 2, key);
            sqlite3_step(statement.handle);
        }
    }
    return true;
}

QStringList LocalSettingsStore::Keys(const QString& container) const
{
    QMutexLocker lock(&_mutex);
    // Works on a copy, so an unknown container gives an empty list and is not added to the hash.
    // The order is the hash's, which is unspecified.
    return _values.value(container).keys();
}

} // namespace Qorvalynx::Platform
