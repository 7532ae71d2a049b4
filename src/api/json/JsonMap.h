// A map from key text to value that keeps the order in which keys were added, as the replies list them.
#pragma once

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace Qorvalynx::API {

template <class V>
class JsonMap
{
public:
    using value_type = std::pair<QString, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    // Adds key with value; false (and nothing changed) when the key is already there.
    bool Add(const QString& key, V value)
    {
        if (_index.contains(key))
            return false;
        _index.insert(key, _items.size());
        _items.emplace_back(key, std::move(value));
        return true;
    }
    // Adds or replaces (a replaced key keeps its place).
    void Set(const QString& key, V value)
    {
        auto it = _index.constFind(key);
        if (it != _index.constEnd())
            _items[*it].second = std::move(value);
        else
            Add(key, std::move(value));
    }
    bool Contains(const QString& key) const { return _index.contains(key); }
    const V* Find(const QString& key) const
    {
        auto it = _index.constFind(key);
        return it == _index.constEnd() ? nullptr : &_items[*it].second;
    }
    V* Find(const QString& key)
    {
        auto it = _index.constFind(key);
        return it == _index.constEnd() ? nullptr : &_items[*it].second;
    }
    V Value(const QString& key, V defaultValue = V()) const
    {
        const V* v = Find(key);
        return v ? *v : defaultValue;
    }
    size_t Size() const { return _items.size(); }
    bool IsEmpty() const { return _items.empty(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    QList<QString> Keys() const
    {
        QList<QString> keys;
        keys.reserve(qsizetype(_items.size()));
        for (const auto& [k, v] : _items)
            keys.append(k);
        return keys;
    }
    bool operator==(const JsonMap& other) const { return _items == other._items; }

private:
    std::vector<value_type> _items;
    QHash<QString, size_t> _index;
};

} // namespace Qorvalynx::API
