/*
 * Turns calls on typed rows into SQL taken from the row class's table descriptor and run on the
 * context's connection. Reads convert result values back to rows; writes of several rows run in
 * one transaction. The Remove overloads end in the one that takes keys, so a derived class such as
 * CachedDataAccess needs to override only that one.
 */
#pragma once

#include "data/database/ArgumentException.h"
#include "data/database/DatabaseContext.h"
#include "data/database/IGenericDataAccess.h"
#include "data/database/TableDescriptor.h"

#include <memory>

namespace Qorvalynx::Database {

// Data access over the table of one row class, reading and writing the database on every call.
// Building it creates the table (or adds the columns an older file lacks).
template <EntityModel Row, class Key = typename Row::KeyType>
class BaseDataAccess : public IGenericDataAccess<Row, Key>
{
public:
    using Predicate = typename IGenericDataAccess<Row, Key>::Predicate;

    // The context must not be null, as it is used at once. The lock is held while the table is
    // brought up to date, so that other holders of the lock wait until it is ready.
    explicit BaseDataAccess(std::shared_ptr<const DatabaseContext> context)
        : _context(std::move(context))
    {
        auto connection = GetConnection();
        auto lock = connection->Lock();
        Row::Table().Ensure(*connection);
    }

    const QString& DatabasePath() const { return _context->DatabasePath(); }

    // Final, so a derived class that keeps rows in memory still reports the database's own count.
    int Count() final
    {
        return int(ToInt64(GetConnection()->QueryScalar(Table().CountSql())));
    }

    std::vector<Row> GetAll() override
    {
        std::vector<Row> rows;
        const auto& table = Table();
        GetConnection()->Query(table.SelectAllSql(), {},
                               [&](const DbValues& values) { rows.push_back(table.FromValues(values)); });
        return rows;
    }

    // Reads the whole table and filters in C++, so the cost grows with the table and not with the
    // matches. A null predicate throws here, whereas Remove ignores one.
    std::vector<Row> GetList(const Predicate& where) override
    {
        if (!where)
            throw ArgumentException(QStringLiteral("Value cannot be null."), QStringLiteral("where"));
        std::vector<Row> rows;
        const auto& table = Table();
        auto connection = GetConnection();
        auto lock = connection->Lock();
        connection->Query(table.SelectAllSql(), {}, [&](const DbValues& values) {
            Row row = table.FromValues(values);
            if (where(row))
                rows.push_back(std::move(row));
        });
        return rows;
    }

    // Returns nullopt when no row has the key.
    std::optional<Row> GetByPK(const Key& key) override
    {
        std::optional<Row> found;
        const auto& table = Table();
        GetConnection()->Query(table.SelectByKeySql(), {ToDbValue(key)},
                               [&](const DbValues& values) { found = table.FromValues(values); });
        return found;
    }

    bool ContainsKey(const Key& key) override { return GetByPK(key).has_value(); }

    // All rows in one transaction: a failing row leaves none of the call's rows written.
    void Add(std::vector<Row> items) override
    {
        if (items.empty())
            return;
        // Overwrites whatever timestamp the caller set. The items were taken by value, so the
        // caller's own rows keep theirs.
        for (auto& item : items)
            item.LastUpdatedTimestamp = GetCurrentTimestamp();
        auto connection = GetConnection();
        const auto& table = Table();
        connection->RunInTransaction([&] {
            for (const auto& item : items)
                connection->Execute(table.InsertOrReplaceSql(), table.ToValues(item));
        });
    }

    // The same as Add, so a row whose key is not yet stored is inserted and not refused.
    void Update(std::vector<Row> items) override { Add(std::move(items)); }

    // Holds the lock across the read and the delete, so that no writer comes between them;
    // the predicate may ask other tables (the lock is reentrant).
    void Remove(const Predicate& where) override
    {
        // A null predicate removes nothing; clearing the table takes RemoveAll.
        if (!where)
            return;
        auto connection = GetConnection();
        auto lock = connection->Lock();
        QList<Key> keys;
        // GetList is virtual, so a cached class picks the rows from its mirror.
        for (const Row& row : GetList(where))
            keys.push_back(row.PrimaryKey);
        Remove(keys);
    }

    // Only the primary key counts: a stored row goes even if its other fields differ from the
    // item's.
    void Remove(const std::vector<Row>& items) override
    {
        QList<Key> keys;
        keys.reserve(qsizetype(items.size()));
        for (const Row& row : items)
            keys.push_back(row.PrimaryKey);
        Remove(keys);
    }

    // One transaction for the whole list, so a failing delete leaves all the rows in place. A key
    // without a row is no error.
    void Remove(const QList<Key>& keys) override
    {
        if (keys.isEmpty())
            return;
        auto connection = GetConnection();
        const auto& table = Table();
        connection->RunInTransaction([&] {
            for (const Key& key : keys)
                connection->Execute(table.DeleteByKeySql(), {ToDbValue(key)});
        });
    }

    void RemoveAll() override { GetConnection()->Execute(Table().DeleteAllSql()); }

protected:
    static const TableDescriptor<Row>& Table() { return Row::Table(); }
    std::shared_ptr<SqliteConnection> GetConnection() const { return _context->GetConnection(); }
    qint64 GetCurrentTimestamp() const { return _context->GetCurrentTimestamp(); }

    // Shared ownership keeps the context alive as long as this object.
    std::shared_ptr<const DatabaseContext> _context;
};

} // namespace Qorvalynx::Database
