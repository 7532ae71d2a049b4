#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace Qorvalynx::Helpers {

enum class CollectionChangeAction
{
    Add,
    Remove,
    Replace,
    Move,
    Reset,
};

// One change of an observable collection, as its C++ subscribers see it.
template<typename T>
struct CollectionChange
{
    CollectionChangeAction Action = CollectionChangeAction::Reset;
    std::vector<T> NewItems;
    int NewStartingIndex = -1;
    std::vector<T> OldItems;
    int OldStartingIndex = -1;
};

// The list-model side shared by every observable collection: views bind to it (role "item"), C++
// code subscribes to the typed CollectionChanged of ObservableCollection<T>.
class ObservableCollectionBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count NOTIFY CountChanged)

public:
    enum Roles
    {
        ItemRole = Qt::UserRole + 1,
    };

    using QAbstractListModel::QAbstractListModel;

    virtual int Count() const = 0;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : Count(); }
    QHash<int, QByteArray> roleNames() const override { return { { ItemRole, QByteArrayLiteral("item") } }; }

signals:
    void CountChanged();
    // "Count" and "Item[]" as the collection announces them.
    void PropertyChanged(const QString& propertyName);
};

namespace Detail {

template<typename T>
concept QObjectSmartPointer = requires(const T& pointer) { pointer.get(); }
    && std::is_base_of_v<QObject, std::remove_cvref_t<decltype(*std::declval<const T&>())>>;

template<typename T>
QVariant CollectionItemToVariant(const T& item)
{
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<QObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return QVariant::fromValue<QObject*>(const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(item));
    } else if constexpr (QObjectSmartPointer<T>) {
        return QVariant::fromValue<QObject*>(item.get());
    } else {
        return QVariant::fromValue(item);
    }
}

template<typename T>
void KeepCppOwned(const T& item)
{
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<QObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        if (item)
            QQmlEngine::setObjectOwnership(const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(item), QQmlEngine::CppOwnership);
    } else if constexpr (QObjectSmartPointer<T>) {
        if (item)
            QQmlEngine::setObjectOwnership(item.get(), QQmlEngine::CppOwnership);
    }
}

} // namespace Detail

// An ordered list that announces every insertion, removal, replacement, move and reset, both to
// bound views (as list-model signals) and to C++ subscribers (CollectionChanged), on the thread that
// makes the change. Used on the UI thread.
template<typename T>
class ObservableCollection : public ObservableCollectionBase
{
public:
    using Handler = std::function<void(const CollectionChange<T>&)>;
    using value_type = T;

    explicit ObservableCollection(QObject* parent = nullptr) : ObservableCollectionBase(parent) {}

    int Count() const override { return static_cast<int>(_items.size()); }
    const T& At(int index) const { return _items.at(static_cast<size_t>(index)); }
    const T& operator[](int index) const { return At(index); }
    auto begin() const { return _items.cbegin(); }
    auto end() const { return _items.cend(); }
    const std::vector<T>& ToVector() const { return _items; }

    int IndexOf(const T& item) const
    {
        auto it = std::find(_items.begin(), _items.end(), item);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item)
    {
        Detail::KeepCppOwned(item);
        beginInsertRows(QModelIndex(), index, index);
        _items.insert(_items.begin() + index, item);
        endInsertRows();
        AnnounceCount();
        Raise({ CollectionChangeAction::Add, { std::move(item) }, index, {}, -1 });
    }

    void RemoveAt(int index)
    {
        beginRemoveRows(QModelIndex(), index, index);
        T removed = std::move(_items[static_cast<size_t>(index)]);
        _items.erase(_items.begin() + index);
        endRemoveRows();
        AnnounceCount();
        Raise({ CollectionChangeAction::Remove, {}, -1, { std::move(removed) }, index });
    }

    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }

    void SetAt(int index, T item)
    {
        Detail::KeepCppOwned(item);
        T old = std::exchange(_items[static_cast<size_t>(index)], item);
        emit dataChanged(this->index(index), this->index(index));
        emit PropertyChanged(QStringLiteral("Item[]"));
        Raise({ CollectionChangeAction::Replace, { std::move(item) }, index, { std::move(old) }, index });
    }

    void Move(int oldIndex, int newIndex)
    {
        if (oldIndex == newIndex)
            return;
        beginMoveRows(QModelIndex(), oldIndex, oldIndex, QModelIndex(), newIndex > oldIndex ? newIndex + 1 : newIndex);
        T item = std::move(_items[static_cast<size_t>(oldIndex)]);
        _items.erase(_items.begin() + oldIndex);
        _items.insert(_items.begin() + newIndex, item);
        endMoveRows();
        emit PropertyChanged(QStringLiteral("Item[]"));
        Raise({ CollectionChangeAction::Move, { item }, newIndex, { item }, oldIndex });
    }

    void Clear()
    {
        beginResetModel();
        std::vector<T> removed;
        removed.swap(_items);
        endResetModel();
        AnnounceCount();
        RaiseReset();
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (role != ItemRole || !index.isValid() || index.row() >= Count())
            return {};
        return Detail::CollectionItemToVariant(_items[static_cast<size_t>(index.row())]);
    }

    // Subscribes a handler to every change; returns the id that unsubscribes it.
    int AddCollectionChangedHandler(Handler handler)
    {
        const int id = ++_nextHandlerId;
        _handlers.emplace(id, std::move(handler));
        return id;
    }
    void RemoveCollectionChangedHandler(int id) { _handlers.erase(id); }

protected:
    void AnnounceCount()
    {
        emit CountChanged();
        emit PropertyChanged(QStringLiteral("Count"));
        emit PropertyChanged(QStringLiteral("Item[]"));
    }

    void RaiseReset()
    {
        Raise({ CollectionChangeAction::Reset, {}, -1, {}, -1 });
    }

    void ResetView()
    {
        beginResetModel();
        endResetModel();
    }

    void Raise(const CollectionChange<T>& change)
    {
        // A copy: a handler may subscribe or unsubscribe while the others run.
        auto handlers = _handlers;
        for (auto& [id, handler] : handlers)
            handler(change);
    }

private:
    std::vector<T> _items;
    std::map<int, Handler> _handlers;
    int _nextHandlerId = 0;
};

// An observable collection that can remove several items at once.
template<typename T>
class ExtendedObservableCollection : public ObservableCollection<T>
{
public:
    using ObservableCollection<T>::ObservableCollection;

    // Adds the items in order, each with its own notification.
    template<typename Range>
    void AddRange(const Range& items)
    {
        for (const auto& item : items)
            this->Add(item);
    }

    // Removes each given item that is in the list (each with its own removal notification), then
    // announces "Count", "Item[]" and a reset, also when nothing was removed.
    template<typename Range>
    void RemoveRange(const Range& items)
    {
        for (const auto& item : items) {
            const int index = this->IndexOf(item);
            if (index >= 0)
                this->RemoveAt(index);
        }
        emit this->PropertyChanged(QStringLiteral("Count"));
        emit this->PropertyChanged(QStringLiteral("Item[]"));
        this->ResetView();
        this->RaiseReset();
    }
};

// A new observable collection holding the items of the sequence, in order.
template<typename T, typename Range>
std::unique_ptr<ObservableCollection<T>> ToObservableCollection(const Range& source)
{
    auto collection = std::make_unique<ObservableCollection<T>>();
    for (const auto& item : source)
        collection->Add(item);
    return collection;
}

} // namespace Qorvalynx::Helpers
