#pragma once

#include "foundation/async/AsyncSemaphore.h"
#include "foundation/mvvm/ViewModel.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Qorvalynx::ViewModels {

// The list of item view models a list view shows. A refresh builds a complete new list and merges it
// in place with Update: position by position, an old row whose concrete type equals the new one's
// stays and takes over the new values (only changed properties notify) unless it declines them
// (it would need another template), when the new row replaces it; a new row of another type is
// inserted before it; the surplus at the end is removed. Views see row inserts and removals and
// property changes, never a reset except when the list is cleared. One merge runs at a time per
// list; later callers wait without blocking and are admitted in order. Changed on the UI thread
// only; items are shared with their owners through std::shared_ptr.
class ViewModelCollection : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count NOTIFY CountChanged)

public:
    using Item = std::shared_ptr<ViewModel>;
    using Items = std::vector<Item>;

    enum Roles
    {
        ItemRole = Qt::UserRole + 1,
        TypeNameRole,
    };
    Q_ENUM(Roles)

    explicit ViewModelCollection(QObject* parent = nullptr);
    explicit ViewModelCollection(Items collection, QObject* parent = nullptr);
    ~ViewModelCollection() override;

    // A new empty list on every call.
    static std::unique_ptr<ViewModelCollection> Empty();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int Count() const { return static_cast<int>(_items.size()); }
    const Items& ItemList() const { return _items; }
    const Item& At(int index) const { return _items.at(static_cast<size_t>(index)); }
    Q_INVOKABLE QObject* Get(int index) const;
    int IndexOf(const ViewModel* item) const;

    // Direct changes by the owner; they bypass the merge turn.
    void Add(Item item);
    void Insert(int index, Item item);
    void RemoveAt(int index);
    void Clear();

    // Merges newItems into the list (absent or empty clears it). Completes at once when the list's
    // turn was free.
    QCoro::Task<> Update(Items newItems);
    QCoro::Task<> Update(const ViewModelCollection* newItems);

    // Merges newItems into the positions fromIndex..toIndex (inclusive); rows after the slice keep
    // their view models. Bad indices fail the task with ArgumentOutOfRangeException ("fromIndex" or
    // "toIndex") before anything changes. Empty newItems removes the slice.
    QCoro::Task<> UpdateRange(Items newItems, int fromIndex, int toIndex);

    // Runs the action in the list's turn; the turn is given back also when it fails.
    QCoro::Task<> UpdateAction(std::function<void()> action);
    QCoro::Task<> UpdateActionAsync(std::function<QCoro::Task<>()> action);

    // When both have exactly the same concrete type and item accepts newItem's values
    // (ViewModel::CanUpdateFrom), item takes over newItem's context and values.
    static bool RefreshItem(ViewModel* item, ViewModel* newItem);

    // The part of a merge that can run away from the list, on the thread that built `fresh`: compares
    // each fresh row with the row at the same place of `current` (the list's rows, taken on the list's
    // thread), so that Update leaves a row whose values are still those of its fresh row as it is (it
    // keeps its context and record too) instead of comparing them all again on the list's thread. A
    // row that changed since, or that is merged with another row than the one at its place, is merged
    // in full.
    // Call it while no other merge of that list runs; skipping it changes nothing but the time.
    static void PrepareMerge(const Items& current, const Items& fresh);

    // After a merge: the rows of `fresh` that nothing but `fresh` holds any more (those the merge did
    // not take) hand their plain data to the thread pool to be released there, so that the list's
    // thread only destroys the objects themselves (ViewModel::ReleaseData).
    static void ReleaseUnused(const Items& fresh);

signals:
    void CountChanged();

private:
    // A row handed to a view: it stays the list's (C++-owned) whatever script does with it.
    static ViewModel* Exposed(ViewModel* item);
    void InsertCore(int index, Item item);
    void RemoveCore(int index);
    // The row at index goes and item takes its place (a removal and an insert).
    void ReplaceCore(int index, Item item);
    static bool SameClass(const ViewModel* item, const ViewModel* newItem);
    void MergeRange(const Items& newItems, int fromIndex, int toIndex);
    void Merge(const Items& newItems);

    Items _items;
    std::mutex _updateLock;
    Async::AsyncSemaphore _updateSemaphore { 1, 1 };
};

} // namespace Qorvalynx::ViewModels
