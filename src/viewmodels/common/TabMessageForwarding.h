#pragma once

#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <QThreadPool>

#include <memory>
#include <vector>

namespace Qorvalynx::ViewModels::Other {

// How a tab passes a message on to the rows of its lists: rows do not subscribe to the message bus
// themselves. The rows are taken from a snapshot of the list on the calling (UI) thread; the
// message is handed to every row that handles it on a worker, where the rows raise their changes.
class TabMessageForwarding
{
public:
    TabMessageForwarding() = delete;

    template<typename M>
    static std::vector<std::shared_ptr<ViewModel>> Handlers(const std::shared_ptr<ViewModelCollection>& list)
    {
        std::vector<std::shared_ptr<ViewModel>> handlers;
        if (!list)
            return handlers;
        for (const auto& item : list->ItemList()) {
            if (dynamic_cast<Infrastructure::IHandle<M>*>(item.get()))
                handlers.push_back(item);
        }
        return handlers;
    }

    template<typename M>
    static void Deliver(const std::vector<std::shared_ptr<ViewModel>>& handlers, const M& message)
    {
        for (const auto& item : handlers) {
            if (auto* handler = dynamic_cast<Infrastructure::IHandle<M>*>(item.get()))
                handler->Handle(message);
        }
    }

    // Returns at once; a row's failure goes to the exception logger.
    template<typename M>
    static void ForwardOnWorker(const std::shared_ptr<ViewModelCollection>& list, const M& message)
    {
        auto handlers = Handlers<M>(list);
        if (handlers.empty())
            return;
        QThreadPool::globalInstance()->start([handlers = std::move(handlers), message]() {
            try {
                Deliver(handlers, message);
            } catch (...) {
                Infrastructure::ExceptionLogger::HandleException(std::current_exception());
            }
        });
    }
};

} // namespace Qorvalynx::ViewModels::Other
