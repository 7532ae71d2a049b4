#pragma once

#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/IEventAggregator.h"

#include <QCoro/QCoroTask>
#include <QThreadPool>

#include <optional>

namespace Qorvalynx::Infrastructure {

// The ways of publishing: where the delivery runs and whether the publisher waits for it.
// Publishing by pointer delivers the object pointed to; it must outlive a delivery that does not
// run at once.

// At once, on the calling thread; a handler's failure reaches the publisher after all were served.
template<typename M>
void PublishOnCurrentThread(IEventAggregator& eventAggregator, M message)
{
    eventAggregator.Publish(std::move(message), [](const std::function<void()>& delivery) { delivery(); });
}

// On the thread pool, not awaited; a failure goes to the exception logger.
template<typename M>
void PublishOnBackgroundThread(IEventAggregator& eventAggregator, M message)
{
    eventAggregator.Publish(std::move(message), [](const std::function<void()>& delivery) {
        QThreadPool::globalInstance()->start([delivery]() {
            try {
                delivery();
            } catch (...) {
                ExceptionLogger::HandleException(std::current_exception());
            }
        });
    });
}

// On the UI thread, waiting for the delivery (inline when called there).
template<typename M>
void PublishOnUIThread(IEventAggregator& eventAggregator, M message)
{
    eventAggregator.Publish(std::move(message),
        [](const std::function<void()>& delivery) { ActionExtensions::OnUIThread(delivery); });
}

// Queued on the UI thread, not awaited; a failure goes to the exception logger.
template<typename M>
void BeginPublishOnUIThread(IEventAggregator& eventAggregator, M message)
{
    eventAggregator.Publish(std::move(message),
        [](const std::function<void()>& delivery) { ActionExtensions::BeginOnUIThread(delivery); });
}

// Queued on the UI thread; the task completes once every live subscriber has handled the message.
template<typename M>
QCoro::Task<> PublishOnUIThreadAsync(IEventAggregator& eventAggregator, M message)
{
    std::optional<QCoro::Task<>> task;
    eventAggregator.Publish(std::move(message), [&task](const std::function<void()>& delivery) {
        task.emplace(ActionExtensions::OnUIThreadAsync(delivery));
    });
    return std::move(*task);
}

} // namespace Qorvalynx::Infrastructure
