#pragma once

#include <QList>
#include <QVariant>
#include <functional>

namespace Qorvalynx::Repositories {

// A typed collection of one kind of record kept in one table.
template <class TItem>
class IRepository
{
public:
    using Predicate = std::function<bool(const TItem&)>;

    virtual ~IRepository() = default;

    // Number of stored rows, counted by the database.
    virtual int Count() = 0;
    virtual QList<TItem> GetAll() = 0;
    virtual QList<TItem> GetList(const Predicate& where) = 0;
    // Stores the items, replacing stored items with the same key. All items are converted
    // before anything is written, so an item that cannot be stored leaves the table unchanged.
    virtual void Add(const QList<TItem>& items) = 0;
    virtual void Update(const QList<TItem>& items) = 0;
    virtual void Remove(const Predicate& where) = 0;
    virtual void Remove(const QList<TItem>& items) = 0;
    virtual void RemoveAll() = 0;
    virtual bool Exists(const TItem& entity) = 0;
    // The key as an untyped value; a value of another type than the key's is an argument error.
    virtual bool Exists(const QVariant& entityPrimaryKey) = 0;
};

} // namespace Qorvalynx::Repositories
