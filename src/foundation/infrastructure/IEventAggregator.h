#pragma once

#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/MessageType.h"

#include <functional>
#include <memory>

namespace Qorvalynx::Infrastructure {

// The application's message bus. Subscribers are held weakly: a subscriber held by std::shared_ptr
// leaves the bus when its last owner lets go; a QObject subscriber given by pointer leaves it when
// it is deleted.
class IEventAggregator
{
public:
    // Receives the delivery of one publication and decides where and when it runs.
    using Marshal = std::function<void(const std::function<void()>& delivery)>;

    virtual ~IEventAggregator() = default;

    virtual bool HandlerExistsFor(const MessageType& messageType) const = 0;
    virtual void Subscribe(const std::shared_ptr<IHandle<>>& subscriber) = 0;
    virtual void Subscribe(IHandle<>* subscriber) = 0;
    virtual void Unsubscribe(const IHandle<>* subscriber) = 0;
    virtual void Publish(const Message& message, const Marshal& marshal) = 0;

    template<typename M>
    bool HandlerExistsFor() const
    {
        return HandlerExistsFor(MessageType::Of<M>());
    }

    void Unsubscribe(const std::shared_ptr<IHandle<>>& subscriber) { Unsubscribe(subscriber.get()); }

    template<typename M>
    void Publish(M message, const Marshal& marshal)
    {
        Publish(Message::Create(std::move(message)), marshal);
    }
};

} // namespace Qorvalynx::Infrastructure
