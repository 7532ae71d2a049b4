#pragma once

#include "foundation/helpers/collections/ObservableCollection.h"
#include "foundation/mvvm/BaseScreen.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Qorvalynx::ViewModels {

// Decides whether a set of items may be closed; the callback receives the answer and the items that
// may be closed.
template<typename T>
class ICloseStrategy
{
public:
    using ItemPtr = std::shared_ptr<T>;
    using Callback = std::function<void(bool canClose, std::vector<ItemPtr> closable)>;

    virtual ~ICloseStrategy() = default;
    virtual void Execute(std::vector<ItemPtr> toClose, Callback callback) = 0;
};

// Asks every item that offers IClose in turn; the owner may close when all answered true. The
// closable items are handed over only when closeConductedItemsWhenConductorCannotClose is set.
// Every guard answers during its CanClose call.
template<typename T>
class DefaultCloseStrategy : public ICloseStrategy<T>
{
public:
    using typename ICloseStrategy<T>::ItemPtr;
    using typename ICloseStrategy<T>::Callback;

    explicit DefaultCloseStrategy(bool closeConductedItemsWhenConductorCannotClose = false)
        : _closeConductedItemsWhenConductorCannotClose(closeConductedItemsWhenConductorCannotClose)
    {
    }

    void Execute(std::vector<ItemPtr> toClose, Callback callback) override
    {
        std::vector<ItemPtr> closable;
        bool finalResult = true;
        for (const auto& item : toClose) {
            auto* guard = dynamic_cast<Navigation::IClose*>(item.get());
            if (!guard) {
                closable.push_back(item);
                continue;
            }
            bool answered = false;
            guard->CanClose([&](bool canClose) {
                answered = true;
                if (canClose)
                    closable.push_back(item);
                finalResult = finalResult && canClose;
            });
            if (!answered)
                finalResult = false; // a guard that does not answer at once keeps the owner open
        }
        callback(finalResult, _closeConductedItemsWhenConductorCannotClose ? closable : std::vector<ItemPtr>());
    }

private:
    bool _closeConductedItemsWhenConductorCannotClose;
};

// A screen that owns a list of screens (Items) and keeps at most one of them active (ActiveItem).
// It passes its own life-cycle calls on to the active item, is the Parent of every item in its
// list, and asks its items before it lets itself be closed. UI thread only.
template<typename T>
class BaseConductor : public BaseScreen
{
public:
    using ItemPtr = std::shared_ptr<T>;
    using ItemCollection = Helpers::ExtendedObservableCollection<ItemPtr>;

    explicit BaseConductor(QObject* parent = nullptr)
        : BaseScreen(parent), _closeStrategy(std::make_unique<DefaultCloseStrategy<T>>(false))
    {
        _items.AddCollectionChangedHandler([this](const Helpers::CollectionChange<ItemPtr>& change) {
            OnItemsChanged(change);
        });
    }

    ItemCollection& Items() { return _items; }
    const ItemCollection& Items() const { return _items; }

    ItemPtr ActiveItem() const { return _activeItem; }
    void SetActiveItem(const ItemPtr& item) { ActivateItem(item); }

    void ActivateItem(const ItemPtr& item)
    {
        if (item && item == _activeItem) {
            if (auto* activator = IsActive() ? Activator(item.get()) : nullptr)
                activator->Activate();
            return;
        }
        ChangeActiveItem(item, false);
    }

    void DeactivateItem(const ItemPtr& item)
    {
        if (auto* deactivator = item ? dynamic_cast<Navigation::IDeactivate*>(item.get()) : nullptr)
            deactivator->Deactivate();
    }

    void CloseItem(const ItemPtr& item)
    {
        _closeStrategy->Execute({ item }, [this, item](bool canClose, std::vector<ItemPtr>) {
            if (!canClose)
                return;
            if (item == _activeItem) {
                const int index = _items.IndexOf(item);
                ChangeActiveItem(DetermineNextItemToActivate(_items.ToVector(), index), true);
            } else {
                DeactivateItem(item);
            }
            _items.Remove(item);
        });
    }

    // The item that should become active when the item at lastIndex goes away (the list still
    // holding it): the one before it, or the second one when the first goes, or none.
    static ItemPtr DetermineNextItemToActivate(const std::vector<ItemPtr>& list, int lastIndex)
    {
        const int toRemoveAt = lastIndex - 1;
        const int count = static_cast<int>(list.size());
        if (toRemoveAt == -1 && count > 1)
            return list[1];
        if (toRemoveAt > -1 && toRemoveAt < count - 1)
            return list[static_cast<size_t>(toRemoveAt)];
        return nullptr;
    }

    void CanClose(std::function<void(bool)> callback) override
    {
        _closeStrategy->Execute(_items.ToVector(), [this, callback](bool canClose, std::vector<ItemPtr> closable) {
            if (!canClose && !closable.empty()) {
                if (std::find(closable.begin(), closable.end(), _activeItem) != closable.end()) {
                    std::vector<ItemPtr> list = _items.ToVector();
                    ItemPtr next = _activeItem;
                    do {
                        ItemPtr previous = next;
                        const int index = static_cast<int>(std::find(list.begin(), list.end(), previous) - list.begin());
                        next = DetermineNextItemToActivate(list, index);
                        list.erase(list.begin() + index);
                    } while (next && std::find(closable.begin(), closable.end(), next) != closable.end());

                    ItemPtr previousActive = _activeItem;
                    ChangeActiveItem(next, true);
                    _items.Remove(previousActive);
                    closable.erase(std::remove(closable.begin(), closable.end(), previousActive), closable.end());
                }
                for (const auto& item : closable) {
                    DeactivateItem(item);
                    if (auto* closer = dynamic_cast<Navigation::IClose*>(item.get()))
                        closer->Close();
                }
                _items.RemoveRange(closable);
            }
            if (callback)
                callback(canClose);
        });
    }

    // Deactivates (and with closePrevious closes) the current item, then makes the new one (or the
    // next one when none is given) active, activating it when the conductor itself is active.
    virtual void ChangeActiveItem(ItemPtr newItem, bool closePrevious)
    {
        if (_activeItem) {
            DeactivateItem(_activeItem);
            if (closePrevious) {
                if (auto* closer = dynamic_cast<Navigation::IClose*>(_activeItem.get()))
                    closer->Close();
            }
        }
        newItem = EnsureItem(newItem);
        if (IsActive() && newItem) {
            if (auto* activator = Activator(newItem.get()))
                activator->Activate();
        }
        _activeItem = newItem;
        OnPropertyChanged(QStringLiteral("ActiveItem"));
    }

    ItemPtr EnsureItem(ItemPtr newItem)
    {
        if (!newItem) {
            const int index = _activeItem ? _items.IndexOf(_activeItem) : 0;
            newItem = DetermineNextItemToActivate(_items.ToVector(), index);
        } else {
            const int index = _items.IndexOf(newItem);
            if (index < 0)
                _items.Add(newItem);
            else
                newItem = _items.At(index);
        }
        if (newItem) {
            if (auto* child = dynamic_cast<Navigation::IChild*>(newItem.get()); child && child->Parent() != this)
                child->SetParent(this);
        }
        return newItem;
    }

protected:
    void OnActivate() override
    {
        if (auto* activator = _activeItem ? Activator(_activeItem.get()) : nullptr)
            activator->Activate();
    }

    void OnDeactivate() override { DeactivateItem(_activeItem); }

    void OnShow() override
    {
        if (auto* screen = _activeItem ? dynamic_cast<Navigation::IScreen*>(_activeItem.get()) : nullptr)
            screen->Show();
    }

    void OnHide() override
    {
        if (auto* screen = _activeItem ? dynamic_cast<Navigation::IScreen*>(_activeItem.get()) : nullptr)
            screen->Hide();
    }

    void OnClose() override
    {
        const auto items = _items.ToVector();
        for (const auto& item : items) {
            DeactivateItem(item);
            if (auto* closer = dynamic_cast<Navigation::IClose*>(item.get()))
                closer->Close();
        }
        _items.Clear();
    }

    void SetCloseStrategy(std::unique_ptr<ICloseStrategy<T>> strategy) { _closeStrategy = std::move(strategy); }

private:
    static Navigation::IActivate* Activator(T* item) { return dynamic_cast<Navigation::IActivate*>(item); }

    void SetChildParent(const ItemPtr& item, QObject* parent)
    {
        if (auto* child = item ? dynamic_cast<Navigation::IChild*>(item.get()) : nullptr)
            child->SetParent(parent);
    }

    void OnItemsChanged(const Helpers::CollectionChange<ItemPtr>& change)
    {
        switch (change.Action) {
        case Helpers::CollectionChangeAction::Add:
            for (const auto& item : change.NewItems)
                SetChildParent(item, this);
            break;
        case Helpers::CollectionChangeAction::Remove:
            for (const auto& item : change.OldItems)
                SetChildParent(item, nullptr);
            break;
        case Helpers::CollectionChangeAction::Replace:
            for (const auto& item : change.NewItems)
                SetChildParent(item, this);
            for (const auto& item : change.OldItems)
                SetChildParent(item, nullptr);
            break;
        case Helpers::CollectionChangeAction::Reset:
            for (const auto& item : _items)
                SetChildParent(item, this);
            break;
        case Helpers::CollectionChangeAction::Move:
            break;
        }
    }

    std::unique_ptr<ICloseStrategy<T>> _closeStrategy;
    ItemCollection _items;
    ItemPtr _activeItem;
};

} // namespace Qorvalynx::ViewModels
