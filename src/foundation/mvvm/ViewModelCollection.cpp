/*
 * Changes a list of shared rows and tells Qt's views about it through two primitives, InsertCore
 * and RemoveCore; Clear works outside them, with a model reset. A refresh can run in three steps:
 * PrepareMerge marks unchanged fresh rows on a worker thread, Update merges on the list's thread,
 * and ReleaseUnused passes the data of leftover rows to the thread pool. The coroutine entry
 * points wait for the one-slot semaphore before changing rows, whereas Add, Insert, RemoveAt and
 * Clear act at once.
 */
#include "foundation/mvvm/ViewModelCollection.h"

#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QQmlEngine>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

#include <typeinfo>

namespace Qorvalynx::ViewModels {

namespace {

// Gives the merge turn back when the merge ends, however it ends.
class TurnGuard
{
public:
    // Must be built only after WaitAsync has completed, because the destructor releases
    // unconditionally and would otherwise hand out a second turn.
    explicit TurnGuard(Async::AsyncSemaphore& semaphore) : _semaphore(semaphore) {}
    TurnGuard(const TurnGuard&) = delete;
    TurnGuard& operator=(const TurnGuard&) = delete;
    ~TurnGuard() { _semaphore.Release(); }

private:
    Async::AsyncSemaphore& _semaphore;
};

} // namespace

ViewModelCollection::ViewModelCollection(QObject* parent) : QAbstractListModel(parent) {}

ViewModelCollection::ViewModelCollection(Items collection, QObject* parent) : QAbstractListModel(parent), _items(std::move(collection))
{
}

ViewModelCollection::~ViewModelCollection() = default;

std::unique_ptr<ViewModelCollection> ViewModelCollection::Empty()
{
    return std::make_unique<ViewModelCollection>();
}

int ViewModelCollection::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant ViewModelCollection::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= Count())
        return {};
    const auto& item = _items[static_cast<size_t>(index.row())];
    switch (role) {
    case ItemRole:
        return QVariant::fromValue<QObject*>(Exposed(item.get()));
    case TypeNameRole:
        return item ? item->TypeName() : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ViewModelCollection::roleNames() const
{
    return { { ItemRole, QByteArrayLiteral("item") }, { TypeNameRole, QByteArrayLiteral("typeName") } };
}

QObject* ViewModelCollection::Get(int index) const
try {
    if (index < 0 || index >= Count())
        return nullptr;
    return Exposed(_items[static_cast<size_t>(index)].get());
}
QORV_QML_CATCH(nullptr)

ViewModel* ViewModelCollection::Exposed(ViewModel* item)
{
    // The list owns its rows: whatever script gets one (a row handed on by an invokable method
    // included), it never becomes script's to destroy. Rows that never reach a view (most of a
    // refreshed list, which is merged and dropped) are spared the engine's bookkeeping.
    if (item)
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

int ViewModelCollection::IndexOf(const ViewModel* item) const
{
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}

void ViewModelCollection::InsertCore(int index, Item item)
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "ViewModelCollection", "changed off its own thread");
    beginInsertRows(QModelIndex(), index, index);
    _items.insert(_items.begin() + index, std::move(item));
    endInsertRows();
    emit CountChanged();
}

void ViewModelCollection::RemoveCore(int index)
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "ViewModelCollection", "changed off its own thread");
    beginRemoveRows(QModelIndex(), index, index);
    // Held until the function returns, so that the row, if this was its last owner, is destroyed
    // only after views have been told that it is gone.
    Item removed = std::move(_items[static_cast<size_t>(index)]);
    _items.erase(_items.begin() + index);
    endRemoveRows();
    emit CountChanged();
}

void ViewModelCollection::Add(Item item)
{
    InsertCore(Count(), std::move(item));
}

void ViewModelCollection::Insert(int index, Item item)
{
    if (index < 0 || index > Count())
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("index"));
    InsertCore(index, std::move(item));
}

void ViewModelCollection::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("index"));
    RemoveCore(index);
}

void ViewModelCollection::Clear()
{
    beginResetModel();
    Items removed;
    removed.swap(_items);
    endResetModel();
    emit CountChanged();
}

bool ViewModelCollection::SameClass(const ViewModel* item, const ViewModel* newItem)
{
    // typeid of the dereferenced pointers compares run-time classes, so a subclass does not match
    // its base. A null on either side never matches, which makes the merges insert instead of
    // refresh.
    return item != nullptr && newItem != nullptr && typeid(*item) == typeid(*newItem);
}

// False means nothing was changed and the caller has to place newItem itself. A fresh row that
// PrepareMerge did not mark has an empty weak pointer, which never equals item, so it takes the
// full Update.
bool ViewModelCollection::RefreshItem(ViewModel* item, ViewModel* newItem)
{
    if (!SameClass(item, newItem) || !item->CanUpdateFrom(*newItem))
        return false;
    // A row whose values are still those of the fresh row (PrepareMerge) is left as it is.
    if (newItem->_sameValuesAs.lock().get() != item || item->ValuesVersion() != newItem->_sameValuesVersion)
        item->Update(newItem);
    return true;
}

void ViewModelCollection::PrepareMerge(const Items& current, const Items& fresh)
{
    const size_t count = std::min(current.size(), fresh.size());
    for (size_t i = 0; i < count; ++i) {
        const Item& item = current[i];
        ViewModel* newItem = fresh[i].get();
        if (!SameClass(item.get(), newItem))
            continue;
        // The version is read first: a value that changes while they are compared counts as changed.
        const quint64 version = item->ValuesVersion();
        if (!item->HasSameValuesAs(*newItem))
            continue;
        // Only the fresh row is written to, and the weak pointer neither keeps the old row alive
        // nor raises its use count.
        newItem->_sameValuesAs = item;
        newItem->_sameValuesVersion = version;
    }
}

void ViewModelCollection::ReleaseUnused(const Items& fresh)
{
    auto released = std::make_shared<ViewModel::ReleasedData>();
    for (const Item& item : fresh) {
        // A count of one means that fresh alone owns the row; rows the list took have at least two
        // owners and must keep their data.
        if (item && item.use_count() == 1)
            item->ReleaseData(*released);
    }
    if (released->Values.empty() && released->Records.empty())
        return;
    // Moving the pointer into the task leaves this thread without a reference, so the reset frees
    // the data on the pool thread.
    QThreadPool::globalInstance()->start([released = std::move(released)]() mutable { released.reset(); });
}

void ViewModelCollection::ReplaceCore(int index, Item item)
{
    RemoveCore(index);
    InsertCore(index, std::move(item));
}

void ViewModelCollection::Merge(const Items& newItems)
{
    if (newItems.empty()) {
        if (!_items.empty())
            Clear();
        return;
    }
    if (_items.empty()) {
        for (const auto& item : newItems)
            InsertCore(Count(), item);
        return;
    }
    const int newCount = static_cast<int>(newItems.size());
    // After step i, row i stands for newItems[i]. Old rows of classes X and Y merged with a single
    // Y: the new Y is inserted before X, giving three rows, and the trim below removes the old X
    // and Y.
    for (int i = 0; i < newCount; ++i) {
        const auto& newItem = newItems[static_cast<size_t>(i)];
        if (i < Count()) {
            ViewModel* current = _items[static_cast<size_t>(i)].get();
            if (RefreshItem(current, newItem.get()))
                continue;
            // A row of the same class that cannot take the new values over (it would need another
            // template) is replaced where it stands; a row of another class moves down.
            if (SameClass(current, newItem.get()))
                ReplaceCore(i, newItem);
            else
                InsertCore(i, newItem);
        } else {
            // Each earlier step left a row for its new item, so i equals Count here and this
            // appends.
            InsertCore(i, newItem);
        }
    }
    while (Count() > newCount)
        RemoveCore(newCount);
}

void ViewModelCollection::MergeRange(const Items& newItems, int fromIndex, int toIndex)
{
    // Both ends count, so 2 to 3 is a length of 2. With three new rows of matching class, the
    // first two refresh rows 2 and 3, and the third is inserted at 4, making the length 3.
    int sliceLength = toIndex - fromIndex + 1;
    const int newCount = static_cast<int>(newItems.size());
    for (int j = 0; j < newCount; ++j) {
        const int position = fromIndex + j;
        const auto& newItem = newItems[static_cast<size_t>(j)];
        // Only rows of the slice are refreshed: past its end, extra items are inserted so that the
        // rows after the slice keep their view models.
        if (j < sliceLength && position < Count()) {
            ViewModel* current = _items[static_cast<size_t>(position)].get();
            if (RefreshItem(current, newItem.get()))
                continue;
            if (SameClass(current, newItem.get())) {
                ReplaceCore(position, newItem);
                continue;
            }
        }
        InsertCore(position, newItem);
        // The inserted row pushes the rest of the slice down by one, so the slice grows with it
        // and displaced old rows stay inside for matching or removal.
        ++sliceLength;
    }
    while (newCount < sliceLength) {
        RemoveCore(fromIndex + newCount);
        --sliceLength;
    }
}

QCoro::Task<> ViewModelCollection::Update(Items newItems)
{
    // newItems is taken by value and so lives in the coroutine frame during the wait; a reference
    // could dangle.
    co_await _updateSemaphore.WaitAsync();
    TurnGuard turn(_updateSemaphore);
    Merge(newItems);
}

QCoro::Task<> ViewModelCollection::Update(const ViewModelCollection* newItems)
{
    // The rows are copied before any waiting, so the source collection may change or go away
    // afterwards.
    return Update(newItems ? newItems->ItemList() : Items());
}

QCoro::Task<> ViewModelCollection::UpdateRange(Items newItems, int fromIndex, int toIndex)
{
    if (fromIndex < 0 || fromIndex >= Count())
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("fromIndex"));
    if (toIndex < 0 || toIndex >= Count())
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("toIndex"));
    if (fromIndex > toIndex)
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("fromIndex"));

    co_await _updateSemaphore.WaitAsync();
    TurnGuard turn(_updateSemaphore);
    // Taken only after the wait and held without a further co_await, since a std::mutex has to be
    // unlocked by the thread that locked it.
    std::lock_guard lock(_updateLock);
    // An earlier merge may have shortened the list while this one waited.
    if (toIndex >= Count())
        throw Infrastructure::ArgumentOutOfRangeException(QStringLiteral("toIndex"));
    MergeRange(newItems, fromIndex, toIndex);
}

QCoro::Task<> ViewModelCollection::UpdateAction(std::function<void()> action)
{
    co_await _updateSemaphore.WaitAsync();
    TurnGuard turn(_updateSemaphore);
    if (action)
        action();
}

QCoro::Task<> ViewModelCollection::UpdateActionAsync(std::function<QCoro::Task<>()> action)
{
    co_await _updateSemaphore.WaitAsync();
    TurnGuard turn(_updateSemaphore);
    // The turn stays held until the awaited action finishes, so the action must not await Update,
    // UpdateRange or another action on this same list: it would wait for itself.
    if (action)
        co_await action();
}

} // namespace Qorvalynx::ViewModels
