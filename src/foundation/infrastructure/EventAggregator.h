#pragma once

#include "foundation/infrastructure/IEventAggregator.h"

#include <QPointer>

#include <atomic>
#include <mutex>
#include <vector>

namespace Qorvalynx::Infrastructure {

// The message bus. A publication takes a snapshot of the subscribers and hands the message, in
// subscription order, to every live one whose handled types accept it. A subscriber that throws
// does not stop the delivery to the others: once all were served, the first failure is raised where
// the delivery ran and any further ones go to the exception logger. Subscribers found dead during a
// delivery are removed afterwards. No handler ever runs under the bus's lock.
//
// Deliveries may run on workers while a subscriber is destroyed on its own thread. A subscriber
// therefore unsubscribes in its destructor, and Unsubscribe waits until a delivery to it that is
// under way on another thread has ended; after Unsubscribe returns, the subscriber receives
// nothing, also from deliveries that took their snapshot before. While the UI thread waits, it
// still runs what workers hand to it through the dispatcher, so a handler that waits for the UI
// thread cannot hold the wait up.
class EventAggregator : public IEventAggregator
{
public:
    class Handler
    {
    public:
        explicit Handler(const std::shared_ptr<IHandle<>>& subscriber);
        Handler(IHandle<>* subscriber, QObject* object);

        bool IsDead() const;
        bool Matches(const IHandle<>* instance) const;
        bool Handles(const MessageType& messageType) const;
        // False when the subscriber no longer exists. Failures of the handling operations are
        // collected into failures; every entry is still served.
        bool Handle(const Message& message, std::vector<std::exception_ptr>& failures) const;
        // Ends the deliveries to the subscriber: waits for one running on another thread.
        void Deactivate() const;

    private:
        // Held while the subscriber handles a message; recursive, so that a handler may publish
        // to itself or unsubscribe itself.
        mutable std::recursive_mutex _gate;
        mutable std::atomic<bool> _active { true };
        std::weak_ptr<IHandle<>> _shared;
        QPointer<QObject> _object;
        const IHandle<>* _identity;
        bool _byObject;
    };

    using IEventAggregator::HandlerExistsFor;
    using IEventAggregator::Publish;
    using IEventAggregator::Unsubscribe;

    bool HandlerExistsFor(const MessageType& messageType) const override;
    void Subscribe(const std::shared_ptr<IHandle<>>& subscriber) override;
    // A subscriber given by pointer must be a QObject (else ArgumentException "subscriber").
    void Subscribe(IHandle<>* subscriber) override;
    void Unsubscribe(const IHandle<>* subscriber) override;
    void Publish(const Message& message, const Marshal& marshal) override;

    int SubscriberCount() const;

private:
    // The subscriptions. A delivery handed to a marshal holds them: it may run after the bus is gone
    // (on the thread pool, or queued to the UI thread while the program closes).
    struct Registry
    {
        std::mutex Lock;
        std::vector<std::shared_ptr<Handler>> Handlers;
    };

    static void Deliver(Registry& registry, const Message& message, const std::vector<std::shared_ptr<Handler>>& snapshot);
    void AddHandler(std::shared_ptr<Handler> handler, const IHandle<>* identity);

    const std::shared_ptr<Registry> _registry = std::make_shared<Registry>();
};

} // namespace Qorvalynx::Infrastructure
