/*
 * Implements the storage operations once for tables with different rows and keys, leaving a
 * derived class just the two conversions to write. Writes turn the whole item list into rows
 * before the data access is called; reads convert the rows back, and filters run on the converted
 * records. All operations go through one data access, chosen in the constructor.
 */
#pragma once

#include "data/database/ArgumentException.h"
#include "data/database/BaseDataAccess.h"
#include "data/database/CachedDataAccess.h"
#include "data/repositories/IRepository.h"

#include <memory>
#include <optional>

namespace Qorvalynx::Repositories {

// Declared without a body, so a Key type with no specialization below fails to compile instead of
// skipping the type check in Exists.
template <class Key>
struct KeyTypeTraits;

template <>
struct KeyTypeTraits<int>
{
    static constexpr int MetaType = QMetaType::Int;
    static QString Name() { return QStringLiteral("Int32"); }
};

template <>
struct KeyTypeTraits<QString>
{
    static constexpr int MetaType = QMetaType::QString;
    static QString Name() { return QStringLiteral("String"); }
};

// A repository over one table: converts records to rows (ToEntityModel) and back
// (ToDomainModel) and hands the rows to a data access, cached or not.
template <class TItem, class Row, class Key = typename Row::KeyType>
class BaseDataRepository : public virtual IRepository<TItem>
{
public:
    using Predicate = typename IRepository<TItem>::Predicate;

    // The choice between cached and direct access is fixed for the lifetime of the repository.
    explicit BaseDataRepository(std::shared_ptr<const Database::DatabaseContext> context, bool cached = true)
    {
        if (cached)
            _dataAccess = std::make_unique<Database::CachedDataAccess<Row, Key>>(std::move(context));
        else
            _dataAccess = std::make_unique<Database::BaseDataAccess<Row, Key>>(std::move(context));
    }

    int Count() override { return _dataAccess->Count(); }

    QList<TItem> GetAll() override
    {
        QList<TItem> items;
        for (const Row& row : _dataAccess->GetAll())
            items.push_back(ToDomainModel(row));
        return items;
    }

    QList<TItem> GetList(const Predicate& where) override
    {
        // An empty std::function would throw only once a row is tested, so with an empty table the
        // mistake would go unnoticed. Checking first makes it fail in each case.
        if (!where)
            throw Database::ArgumentException(QStringLiteral("Value cannot be null."), QStringLiteral("where"));
        QList<TItem> items;
        for (const Row& row : _dataAccess->GetAll()) {
            TItem item = ToDomainModel(row);
            if (where(item))
                items.push_back(std::move(item));
        }
        return items;
    }

    void Add(const QList<TItem>& items) override { _dataAccess->Add(ToRows(items)); }
    void Update(const QList<TItem>& items) override { _dataAccess->Update(ToRows(items)); }

    void Remove(const Predicate& where) override
    {
        // An empty predicate removes nothing here, whereas GetList throws for it.
        if (!where)
            return;
        _dataAccess->Remove([this, &where](const Row& row) { return where(ToDomainModel(row)); });
    }

    void Remove(const QList<TItem>& items) override
    {
        if (items.isEmpty())
            return;
        _dataAccess->Remove(ToRows(items));
    }

    void Remove(const QList<Key>& keys)
    {
        if (keys.isEmpty())
            return;
        _dataAccess->Remove(keys);
    }

    void RemoveAll() override { _dataAccess->RemoveAll(); }

    // Converts the whole item to obtain its key, so an item that ToEntityModel rejects throws here
    // too.
    bool Exists(const TItem& entity) override { return Exists(ToEntityModel(entity).PrimaryKey); }

    bool Exists(const QVariant& entityPrimaryKey) override
    {
        // The type must match exactly, with no conversion: for an int key, a QVariant holding the
        // text "5" or a 64-bit 5 is refused.
        if (entityPrimaryKey.typeId() != KeyTypeTraits<Key>::MetaType)
            throw Database::ArgumentException(
                QStringLiteral("Expected primary key type [") + KeyTypeTraits<Key>::Name() + QStringLiteral("]"),
                QStringLiteral("entityPrimaryKey"));
        return Exists(entityPrimaryKey.value<Key>());
    }

    bool Exists(const Key& key) { return _dataAccess->ContainsKey(key); }

    std::optional<TItem> FindByPK(const Key& key)
    {
        auto row = _dataAccess->GetByPK(key);
        if (!row)
            return std::nullopt;
        return ToDomainModel(*row);
    }

protected:
    // Must fill PrimaryKey, which Exists reads from the returned row.
    virtual Row ToEntityModel(const TItem& item) = 0;
    virtual TItem ToDomainModel(const Row& row) = 0;

    std::vector<Row> ToRows(const QList<TItem>& items)
    {
        std::vector<Row> rows;
        rows.reserve(size_t(items.size()));
        for (const TItem& item : items)
            rows.push_back(ToEntityModel(item));
        return rows;
    }

    std::unique_ptr<Database::IGenericDataAccess<Row, Key>> _dataAccess;
};

} // namespace Qorvalynx::Repositories
