#pragma once

#include "foundation/async/AsyncSemaphore.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/collections/ObservableCollection.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Qorvalynx::Helpers {

// One page of a paged source.
template<typename T>
class IPagedResponse
{
public:
    virtual ~IPagedResponse() = default;
    virtual std::vector<T> Items() const = 0;
    virtual int VirtualCount() const = 0;
};

template<typename T>
class IPagedSource
{
public:
    virtual ~IPagedSource() = default;
    virtual QCoro::Task<std::shared_ptr<IPagedResponse<T>>> GetPage(int pageNumber) = 0;
};

// A list that a list view fills page by page as the user scrolls (canFetchMore/fetchMore of the list
// model). Pages hold 25 items; the first load asks for page 1. The page number advances only once a
// page has loaded, so a failed page is asked for again; an empty page ends the source. Loads run one
// at a time; items are added on the UI thread.
template<typename TSource, typename T>
class IncrementalSource : public ObservableCollection<T>
{
public:
    static constexpr int PageSize = 25;

    explicit IncrementalSource(QObject* parent = nullptr)
        : ObservableCollection<T>(parent), _source(std::make_shared<TSource>())
    {
    }

    int VirtualCount() const { return _virtualCount; }
    int CurrentPage() const { return _currentPage; }
    const std::shared_ptr<TSource>& Source() const { return _source; }
    bool HasMoreItems() const { return !_ended && static_cast<qint64>(_currentPage) * PageSize < _virtualCount; }

    // Raised at the start of every load.
    int AddMoreItemsRequestedHandler(std::function<void()> handler)
    {
        const int id = ++_nextHandlerId;
        _moreItemsRequested.emplace(id, std::move(handler));
        return id;
    }
    void RemoveMoreItemsRequestedHandler(int id) { _moreItemsRequested.erase(id); }

    // Loads one page, whatever count is asked for, and returns the number of items it added. A
    // failing page (or a missing reply) fails the task and leaves the page number as it was. A list
    // that goes away while its page loads (its page was left) takes nothing more: the load ends with
    // no item added and touches none of the list's state.
    QCoro::Task<int> LoadMoreItemsAsync(int count)
    {
        Q_UNUSED(count);
        auto handlers = _moreItemsRequested;
        for (auto& [id, handler] : handlers)
            handler();

        QPointer<QObject> alive(this);
        co_await _loadTurn.WaitAsync();
        Release turn(_loadTurn, alive);
        const int page = _currentPage + 1;
        const std::shared_ptr<TSource> source = _source; // outlives the list while its page loads
        std::shared_ptr<IPagedResponse<T>> reply = co_await source->GetPage(page);
        if (!alive)
            co_return 0;
        if (!reply)
            throw Infrastructure::InvalidOperationException(QStringLiteral("The paged source returned no page."));
        std::vector<T> items = reply->Items();
        _currentPage = page;
        _virtualCount = reply->VirtualCount();
        if (items.empty())
            _ended = true;
        auto add = [this, alive, items]() {
            if (!alive)
                return;
            for (const auto& item : items)
                this->Add(item);
        };
        if (Infrastructure::ActionExtensions::CheckAccess())
            add();
        else
            co_await Infrastructure::ActionExtensions::OnUIThreadAsync(add);
        co_return alive ? static_cast<int>(items.size()) : 0;
    }

    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && !_fetching && HasMoreItems();
    }

    void fetchMore(const QModelIndex& parent) override
    {
        if (parent.isValid() || _fetching)
            return;
        _fetching = true;
        Async::Detach([](IncrementalSource* self) -> QCoro::Task<> {
            QPointer<QObject> alive(self);
            std::exception_ptr failure;
            try {
                co_await self->LoadMoreItemsAsync(PageSize);
            } catch (...) {
                failure = std::current_exception();
            }
            if (alive)
                self->_fetching = false;
            if (failure)
                std::rethrow_exception(failure);
        }(this));
    }

private:
    class Release
    {
    public:
        Release(Async::AsyncSemaphore& semaphore, const QPointer<QObject>& owner) : _semaphore(semaphore), _owner(owner) {}
        ~Release()
        {
            if (_owner)
                _semaphore.Release();
        }

    private:
        Async::AsyncSemaphore& _semaphore;
        const QPointer<QObject>& _owner;
    };

    std::shared_ptr<TSource> _source;
    int _virtualCount = INT_MAX;
    int _currentPage = 0;
    bool _ended = false;
    bool _fetching = false;
    Async::AsyncSemaphore _loadTurn { 1, 1 };
    std::map<int, std::function<void()>> _moreItemsRequested;
    int _nextHandlerId = 0;
};

} // namespace Qorvalynx::Helpers
