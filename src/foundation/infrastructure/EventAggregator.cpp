/*
 * Keeps a shared list of subscriber entries and delivers messages to them. Publish copies the list
 * under the registry lock and gives the marshal a closure that runs Deliver on the copy, so
 * subscriber code runs without that lock. Each entry has a gate of its own: Handle holds it while
 * the subscriber works, and Deactivate takes it to wait for that work to end. Entries found dead
 * by Deliver leave the shared list once the round is over.
 */
#include "foundation/infrastructure/EventAggregator.h"

#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace Qorvalynx::Infrastructure {

namespace {

// Takes a subscriber's gate. On the UI thread, while a delivery on another thread holds it, the
// calls that workers hand to the UI thread keep running: that delivery may be waiting for one of
// them (a handler that raises a bound property), and blocking here would hold both up for good.
void TakeGate(std::recursive_mutex& gate)
{
    // Also succeeds when this thread already holds the gate, as in a handler that publishes again.
    if (gate.try_lock())
        return;
    QCoreApplication* application = QCoreApplication::instance();
    // Off the UI thread, or with no application object, there are no handed-over calls to run, so
    // plain blocking will do.
    if (!application || QThread::currentThread() != application->thread()) {
        gate.lock();
        return;
    }
    while (!gate.try_lock()) {
        // Runs only the queued calls posted to the application object; its other posted events
        // stay in the queue.
        QCoreApplication::sendPostedEvents(application, QEvent::MetaCall);
        QThread::yieldCurrentThread();
    }
}

} // namespace

EventAggregator::Handler::Handler(const std::shared_ptr<IHandle<>>& subscriber)
    : _shared(subscriber), _identity(subscriber.get()), _byObject(false)
{
}

EventAggregator::Handler::Handler(IHandle<>* subscriber, QObject* object)
    : _object(object), _identity(subscriber), _byObject(true)
{
}

bool EventAggregator::Handler::IsDead() const
{
    return _byObject ? _object.isNull() : _shared.expired();
}

bool EventAggregator::Handler::Matches(const IHandle<>* instance) const
{
    // The address alone is not enough: a new subscriber may be allocated where a dead one was, and
    // the old entry must not pass for it.
    return instance == _identity && !IsDead();
}

bool EventAggregator::Handler::Handles(const MessageType& messageType) const
{
    if (_byObject)
        return !_object.isNull() && _identity->Handles(messageType);
    auto keepAlive = _shared.lock();
    return keepAlive && keepAlive->Handles(messageType);
}

bool EventAggregator::Handler::Handle(const Message& message, std::vector<std::exception_ptr>& failures) const
{
    TakeGate(_gate);
    // TakeGate has already locked the gate; the guard only releases it on every way out.
    std::lock_guard gate(_gate, std::adopt_lock);
    // Unsubscribed since the snapshot was taken (its owner may be on its way out): skipped.
    if (!_active)
        return true;
    std::shared_ptr<IHandle<>> keepAlive;
    if (_byObject) {
        if (_object.isNull())
            return false;
    } else {
        keepAlive = _shared.lock();
        if (!keepAlive)
            return false;
    }
    for (const auto& entry : _identity->SupportedHandlers()) {
        try {
            entry.handle(message);
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    return true;
}

void EventAggregator::Handler::Deactivate() const
{
    // The flag must be set before the gate is taken. A delivery that gets the gate later then sees
    // it, and one already past the check still holds the gate, so the wait below covers it.
    _active = false;
    // Waits for a delivery under way on another thread.
    TakeGate(_gate);
    _gate.unlock();
}

bool EventAggregator::HandlerExistsFor(const MessageType& messageType) const
{
    // Handles calls into the subscriber, so it is asked on a copy, outside the lock.
    std::vector<std::shared_ptr<Handler>> snapshot;
    {
        std::lock_guard lock(_registry->Lock);
        snapshot = _registry->Handlers;
    }
    return std::any_of(snapshot.begin(), snapshot.end(),
        [&](const auto& handler) { return handler->Handles(messageType); });
}

void EventAggregator::AddHandler(std::shared_ptr<Handler> handler, const IHandle<>* identity)
{
    std::lock_guard lock(_registry->Lock);
    // Subscribing a live subscriber twice has no effect. The test and the insertion share one
    // lock, so two threads cannot both add it.
    if (std::any_of(_registry->Handlers.begin(), _registry->Handlers.end(), [&](const auto& h) { return h->Matches(identity); }))
        return;
    _registry->Handlers.push_back(std::move(handler));
}

void EventAggregator::Subscribe(const std::shared_ptr<IHandle<>>& subscriber)
{
    if (!subscriber)
        throw ArgumentNullException(QStringLiteral("subscriber"));
    AddHandler(std::make_shared<Handler>(subscriber), subscriber.get());
}

void EventAggregator::Subscribe(IHandle<>* subscriber)
{
    if (!subscriber)
        throw ArgumentNullException(QStringLiteral("subscriber"));
    // QPointer can notice a deletion only for a QObject, hence the cast.
    auto* object = dynamic_cast<QObject*>(subscriber);
    if (!object)
        throw ArgumentException(
            QStringLiteral("A subscriber given by pointer must be a QObject; hold others by std::shared_ptr."),
            QStringLiteral("subscriber"));
    AddHandler(std::make_shared<Handler>(subscriber, object), subscriber);
}

void EventAggregator::Unsubscribe(const IHandle<>* subscriber)
{
    if (!subscriber)
        throw ArgumentNullException(QStringLiteral("subscriber"));
    std::shared_ptr<Handler> removed;
    {
        std::lock_guard lock(_registry->Lock);
        auto it = std::find_if(_registry->Handlers.begin(), _registry->Handlers.end(), [&](const auto& h) { return h->Matches(subscriber); });
        // An unknown, dead or already removed subscriber is no error.
        if (it == _registry->Handlers.end())
            return;
        // Keeps the entry alive after the erase, for the Deactivate call below.
        removed = *it;
        _registry->Handlers.erase(it);
    }
    // Outside the bus's lock: the delivery being waited for may need it.
    removed->Deactivate();
}

void EventAggregator::Publish(const Message& message, const Marshal& marshal)
{
    if (!marshal)
        throw ArgumentNullException(QStringLiteral("marshal"));
    std::vector<std::shared_ptr<Handler>> snapshot;
    {
        std::lock_guard lock(_registry->Lock);
        snapshot = _registry->Handlers;
    }
    // The closure owns copies of the message and the list and shares the registry; it does not
    // capture this.
    marshal([registry = _registry, message, snapshot = std::move(snapshot)]() { Deliver(*registry, message, snapshot); });
}

void EventAggregator::Deliver(Registry& registry, const Message& message, const std::vector<std::shared_ptr<Handler>>& snapshot)
{
    std::vector<std::shared_ptr<Handler>> dead;
    std::vector<std::exception_ptr> failures;
    for (const auto& handler : snapshot) {
        if (!handler->Handle(message, failures))
            dead.push_back(handler);
    }
    if (!dead.empty()) {
        std::lock_guard lock(registry.Lock);
        for (const auto& handler : dead) {
            // The list may have changed since the snapshot, so the entry is looked up again;
            // another delivery may have removed it already.
            auto it = std::find(registry.Handlers.begin(), registry.Handlers.end(), handler);
            if (it != registry.Handlers.end())
                registry.Handlers.erase(it);
        }
    }
    if (failures.empty())
        return;
    // Has to come before the rethrow, which leaves the method. With three failures, the second and
    // third are logged and the first is thrown.
    for (size_t i = 1; i < failures.size(); ++i)
        ExceptionLogger::HandleException(failures[i]);
    std::rethrow_exception(failures.front());
}

int EventAggregator::SubscriberCount() const
{
    // Counts entries, so a dead subscriber is included until a delivery finds it.
    std::lock_guard lock(_registry->Lock);
    return static_cast<int>(_registry->Handlers.size());
}

} // namespace Qorvalynx::Infrastructure
