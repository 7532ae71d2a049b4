/*
 * Delivers a favourites change to view models on a pool thread. Both overloads build a closure
 * that owns its targets and a copy of the message, then pass it to one helper that queues it and
 * catches failures.
 */
#include "viewmodels/common/FavoritesForwarding.h"

#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/IHandle.h"

#include <QThreadPool>

namespace Qorvalynx::ViewModels::Items {

namespace {

using FavoritesHandler = Infrastructure::IHandle<FavoritesChangedMessage>;

void StartFavoritesForwarding(std::function<void()> work)
{
    QThreadPool::globalInstance()->start([work = std::move(work)] {
        // The try wraps the whole work, so an item that throws ends the loop and later items of
        // that list are not told.
        try {
            work();
        } catch (...) {
            Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        }
    });
}

} // namespace

void ForwardFavoritesChanged(std::vector<std::shared_ptr<ViewModel>> items, const FavoritesChangedMessage& message)
{
    if (items.empty())
        return;
    StartFavoritesForwarding([items = std::move(items), message] {
        for (const auto& item : items) {
            if (auto* handler = dynamic_cast<FavoritesHandler*>(item.get()))
                handler->Handle(message);
        }
    });
}

void ForwardFavoritesChanged(std::shared_ptr<QObject> item, const FavoritesChangedMessage& message)
{
    // Checked before queueing, so a null item or one without the handler interface costs no pool
    // task.
    if (!dynamic_cast<FavoritesHandler*>(item.get()))
        return;
    StartFavoritesForwarding([item = std::move(item), message] {
        if (auto* handler = dynamic_cast<FavoritesHandler*>(item.get()))
            handler->Handle(message);
    });
}

} // namespace Qorvalynx::ViewModels::Items
