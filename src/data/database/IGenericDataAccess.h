#pragma once

#include <QList>
#include <functional>
#include <optional>
#include <vector>

namespace Qorvalynx::Database {

// The operations on the one table of a row class.
template <class Row, class Key>
class IGenericDataAccess
{
public:
    using Predicate = std::function<bool(const Row&)>;

    virtual ~IGenericDataAccess() = default;

    virtual int Count() = 0;
    virtual std::vector<Row> GetAll() = 0;
    // Every row for which where holds; a missing predicate is an argument error.
    virtual std::vector<Row> GetList(const Predicate& where) = 0;
    virtual std::optional<Row> GetByPK(const Key& key) = 0;
    virtual bool ContainsKey(const Key& key) = 0;
    // Stores the rows (replacing rows with the same key), stamping each with the time of writing.
    virtual void Add(std::vector<Row> items) = 0;
    virtual void Update(std::vector<Row> items) = 0;
    // Deletes the rows for which where holds; a missing predicate does nothing.
    virtual void Remove(const Predicate& where) = 0;
    virtual void Remove(const std::vector<Row>& items) = 0;
    virtual void Remove(const QList<Key>& keys) = 0;
    virtual void RemoveAll() = 0;
};

} // namespace Qorvalynx::Database
