#pragma once

#include "foundation/infrastructure/Exceptions.h"

#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QQueue>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// Small helpers on sequences, collections, dictionaries, queues, linked lists, objects, addresses
// and texts. "None" is a null pointer (for a collection passed by pointer), an empty std::optional,
// a null QString or an empty smart pointer.
namespace Qorvalynx::Helpers {

namespace Detail {

template<typename T>
bool IsNone(const T& value)
{
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return value == nullptr;
    else if constexpr (std::is_same_v<T, QString>)
        return value.isNull();
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else
        return false;
}

template<typename C, typename V>
void AddOne(C& collection, V&& value)
{
    if constexpr (requires { collection.Add(std::forward<V>(value)); })
        collection.Add(std::forward<V>(value));
    else
        collection.push_back(std::forward<V>(value));
}

} // namespace Detail

struct EnumerableExtensions
{
    // A new list with the same items.
    template<typename Range>
    static auto Copy(const Range& source)
    {
        using Item = std::remove_cvref_t<decltype(*std::begin(source))>;
        return QList<Item>(std::begin(source), std::end(source));
    }

    // Runs the action on each item in order.
    template<typename Range, typename Action>
    static void UpdateForEach(Range& source, Action&& action)
    {
        for (auto& element : source)
            action(element);
    }

    // The items' texts joined by the separator and enclosed in "[" and "]"; none fails with
    // ArgumentNullException("source"). Without a converter an item's text is QVariant's.
    template<typename Range, typename Converter>
    static QString ToDelimitedString(const Range* source, Converter&& toText, const QString& separator = QStringLiteral(", "))
    {
        if (source == nullptr)
            throw Infrastructure::ArgumentNullException(QStringLiteral("source"));
        QStringList texts;
        for (const auto& element : *source)
            texts.append(toText(element));
        return u'[' + texts.join(separator) + u']';
    }

    template<typename Range>
    static QString ToDelimitedString(const Range* source, const QString& separator = QStringLiteral(", "))
    {
        return ToDelimitedString(source, [](const auto& element) { return QVariant::fromValue(element).toString(); }, separator);
    }

    template<typename Range, typename Action>
    static void Apply(const Range& sequence, Action&& action)
    {
        for (const auto& element : sequence)
            action(element);
    }

    // Both none: true; the same list: true; one none or other counts: false; otherwise whether the
    // elements at each index are equal.
    template<typename List>
    static bool IsCopyOf(const List* list, const List* other)
    {
        if (list == other)
            return true;
        if (list == nullptr || other == nullptr)
            return false;
        if (std::size(*list) != std::size(*other))
            return false;
        auto left = std::begin(*list);
        auto right = std::begin(*other);
        for (; left != std::end(*list); ++left, ++right) {
            if (!(*left == *right))
                return false;
        }
        return true;
    }
};

struct CollectionExtensions
{
    // Adds each item in order with the collection's own Add (or push_back); none adds nothing.
    template<typename Collection, typename Range>
    static void AddRange(Collection& collection, const Range* items)
    {
        if (items == nullptr)
            return;
        for (const auto& item : *items)
            Detail::AddOne(collection, item);
    }

    template<typename Collection, typename Range>
    static void AddRange(Collection& collection, const Range& items)
    {
        AddRange(collection, &items);
    }
};

struct DictionaryExtensions
{
    template<typename Map, typename K, typename V>
    static void AddOrUpdate(Map& dictionary, const K& key, V&& value)
    {
        if constexpr (requires { dictionary.insert_or_assign(key, std::forward<V>(value)); })
            dictionary.insert_or_assign(key, std::forward<V>(value));
        else
            dictionary.insert(key, std::forward<V>(value));
    }

    template<typename Map, typename Range>
    static void RemoveRange(Map& dictionary, const Range* keys)
    {
        if (keys == nullptr)
            return;
        for (const auto& key : *keys) {
            if constexpr (requires { dictionary.remove(key); })
                dictionary.remove(key);
            else
                dictionary.erase(key);
        }
    }

    // The stored value, or defaultValue when the key is none (the dictionary is not asked) or absent.
    template<typename Map, typename K, typename V>
    static V GetValueOrDefault(const Map& dictionary, const K& key, V defaultValue)
    {
        if (Detail::IsNone(key))
            return defaultValue;
        auto it = dictionary.find(key);
        if (it == dictionary.end())
            return defaultValue;
        if constexpr (requires { it->second; })
            return it->second;
        else
            return it.value();
    }
};

struct QueueExtensions
{
    // The first n queued items, taken from the queue in order. n below 1 or above the queue's length
    // fails with ArgumentOutOfRangeException("n").
    template<typename T>
    static QList<T> DequeueMany(QQueue<T>& queue, int n)
    {
        if (n < 1 || n > queue.size())
            throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("n"));
        QList<T> taken;
        taken.reserve(n);
        for (int i = 0; i < n; ++i)
            taken.append(queue.dequeue());
        return taken;
    }

    template<typename T>
    static std::vector<T> DequeueMany(std::deque<T>& queue, int n)
    {
        if (n < 1 || static_cast<size_t>(n) > queue.size())
            throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("n"));
        std::vector<T> taken;
        taken.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            taken.push_back(std::move(queue.front()));
            queue.pop_front();
        }
        return taken;
    }
};

struct LinkedListExtensions
{
    // Removes the first node equal to value and returns what it held (which may be another object
    // equal to value); T's default when none matches. A list that is none fails with
    // ArgumentNullException("list").
    template<typename T>
    static T FindAndRemove(std::list<T>* list, const T& value)
    {
        if (list == nullptr)
            throw Infrastructure::ArgumentNullException(QStringLiteral("list"));
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (*it == value) {
                T found = std::move(*it);
                list->erase(it);
                return found;
            }
        }
        return T {};
    }
};

struct ObjectExtensions
{
    // The values of the properties that the object's own class declares (inherited ones excluded)
    // and whose declared type is exactly T, in declaration order.
    template<typename T>
    static std::vector<T> GetFieldValuesOfType(const QObject* object)
    {
        std::vector<T> values;
        if (object == nullptr)
            return values;
        const QMetaObject* meta = object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.metaType() != QMetaType::fromType<T>())
                continue;
            const QVariant value = property.read(object);
            values.push_back(value.value<T>());
        }
        return values;
    }

    template<typename T>
    static T GetFirstOrDefaultFieldValueOfType(const QObject* object)
    {
        auto values = GetFieldValuesOfType<T>(object);
        return values.empty() ? T {} : values.front();
    }
};

struct UriExtensions
{
    // Resolves the relative text against the base after removing its leading "/": with a base path
    // ending in "/" the text is appended; otherwise the last segment of the base is replaced. A null
    // text fails with ArgumentNullException("relativeUri"); a relative base with ArgumentException
    // "baseUri is not absolute".
    static QUrl Combine(const QUrl& baseUri, const QString& relativeUri);
    // The same for an address; an empty address fails with ArgumentNullException("relativeUri").
    static QUrl Combine(const QUrl& baseUri, const QUrl& relativeUri);
};

struct StringExtensions
{
    // Whether the text contains an e-mail address anywhere in it; false for none or empty.
    static bool IsEmail(const QString& text);
    // Whether the text reads as a signed 32-bit integer (surrounding white space allowed).
    static bool IsInt32(const QString& text);
    // Whether the text reads as a number in the invariant format.
    static bool IsNumeric(const QString& text);
    // The text with the letter at the index in upper case; an index outside the text fails with
    // ArgumentOutOfRangeException("index").
    static QString UppercaseAt(const QString& text, qsizetype index);
};

struct TypeExtensions
{
    // The base classes of a class, nearest first, read through a cache of class information.
    static QList<const QMetaObject*> GetBaseTypes(const QMetaObject* type);
};

// A comparer built from a comparison function.
template<typename T>
class FuncComparer
{
public:
    explicit FuncComparer(std::function<int(const T&, const T&)> comparison) : _comparison(std::move(comparison)) {}
    int Compare(const T& x, const T& y) const { return _comparison(x, y); }
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    std::function<int(const T&, const T&)> _comparison;
};

} // namespace Qorvalynx::Helpers
