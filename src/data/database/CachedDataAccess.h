#pragma once

#include "data/database/BaseDataAccess.h"

#include <QHash>
#include <shared_mutex>

namespace Qorvalynx::Database {

// Data access that keeps the whole table in memory: loaded once when built, answering reads
// from memory, and changed only after the database has committed a write, so that a write
// that fails (or an enclosing transaction that rolls back) leaves table and mirror as they were.
// Reads take the mirror's own lock, never the connection's, so that they do not wait for writers.
template <EntityModel Row, class Key = typename Row::KeyType>
class CachedDataAccess : public BaseDataAccess<Row, Key>
{
    using Base = BaseDataAccess<Row, Key>;

public:
    using Predicate = typename Base::Predicate;

    explicit CachedDataAccess(std::shared_ptr<const DatabaseContext> context)
        : Base(std::move(context))
    {
        auto connection = this->GetConnection();
        auto lock = connection->Lock();
        for (Row& row : Base::GetAll())
            _cache.insert(row.PrimaryKey, std::move(row));
    }

    std::vector<Row> GetAll() override
    {
        std::shared_lock lock(_cacheMutex);
        return std::vector<Row>(_cache.cbegin(), _cache.cend());
    }

    std::vector<Row> GetList(const Predicate& where) override
    {
        if (!where)
            throw ArgumentException(QStringLiteral("Value cannot be null."), QStringLiteral("where"));
        // The predicate runs on a copy, outside the mirror's lock: it may ask other tables.
        std::vector<Row> rows = GetAll();
        std::erase_if(rows, [&](const Row& row) { return !where(row); });
        return rows;
    }

    std::optional<Row> GetByPK(const Key& key) override
    {
        std::shared_lock lock(_cacheMutex);
        auto found = _cache.constFind(key);
        if (found == _cache.cend())
            return std::nullopt;
        return found.value();
    }

    bool ContainsKey(const Key& key) override
    {
        std::shared_lock lock(_cacheMutex);
        return _cache.contains(key);
    }

    void Add(std::vector<Row> items) override
    {
        if (items.empty())
            return;
        auto connection = this->GetConnection();
        const auto& table = Base::Table();
        connection->RunInTransaction([&] {
            for (auto& item : items) {
                item.LastUpdatedTimestamp = this->GetCurrentTimestamp();
                connection->Execute(table.InsertOrReplaceSql(), table.ToValues(item));
            }
            connection->OnCommit([this, rows = std::move(items)]() mutable {
                std::unique_lock lock(_cacheMutex);
                for (Row& row : rows)
                    _cache.insert(row.PrimaryKey, std::move(row));
            });
        });
    }

    void Update(std::vector<Row> items) override { Add(std::move(items)); }

    using Base::Remove;

    void Remove(const QList<Key>& keys) override
    {
        if (keys.isEmpty())
            return;
        auto connection = this->GetConnection();
        const auto& table = Base::Table();
        connection->RunInTransaction([&] {
            for (const Key& key : keys)
                connection->Execute(table.DeleteByKeySql(), {ToDbValue(key)});
            connection->OnCommit([this, keys] {
                std::unique_lock lock(_cacheMutex);
                for (const Key& key : keys)
                    _cache.remove(key);
            });
        });
    }

    void RemoveAll() override
    {
        auto connection = this->GetConnection();
        connection->RunInTransaction([&] {
            connection->Execute(Base::Table().DeleteAllSql());
            connection->OnCommit([this] {
                std::unique_lock lock(_cacheMutex);
                _cache.clear();
            });
        });
    }

    // Rows held in memory (equals Count() whenever every write goes through this object).
    int CachedCount() const
    {
        std::shared_lock lock(_cacheMutex);
        return int(_cache.size());
    }

private:
    mutable std::shared_mutex _cacheMutex;
    QHash<Key, Row> _cache;
};

} // namespace Qorvalynx::Database
