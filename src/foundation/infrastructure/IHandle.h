#pragma once

#include "foundation/infrastructure/MessageType.h"

#include <functional>
#include <typeindex>
#include <vector>

namespace Qorvalynx::Infrastructure {

template<typename... TMessage>
class IHandle;

// The marker of every message-bus subscriber. Each IHandle<TMessage> base of a subscriber adds
// one entry to SupportedHandlers when it is constructed, so the entries follow the order in which
// the class lists its IHandle<...> bases.
template<>
class IHandle<>
{
public:
    struct HandlerEntry
    {
        std::type_index messageType;
        // Hands the message to the subscriber when it may be seen as this entry's type; returns
        // whether it did.
        std::function<bool(const Message&)> handle;
        // Whether messages of the given type may be seen as this entry's type.
        std::function<bool(const MessageType&)> accepts;
    };

    virtual ~IHandle() = default;
    IHandle(const IHandle&) = delete;
    IHandle& operator=(const IHandle&) = delete;

    const std::vector<HandlerEntry>& SupportedHandlers() const noexcept { return _supportedHandlers; }

    // True when some entry accepts messages of this type.
    bool Handles(const MessageType& messageType) const
    {
        for (const auto& entry : _supportedHandlers) {
            if (entry.accepts(messageType))
                return true;
        }
        return false;
    }

protected:
    IHandle() = default;

    void AddSupportedHandler(HandlerEntry entry) { _supportedHandlers.push_back(std::move(entry)); }

private:
    std::vector<HandlerEntry> _supportedHandlers;
};

// Subscribes to messages of TMessage and of every type derived from it.
template<typename TMessage>
class IHandle<TMessage> : public virtual IHandle<>
{
public:
    virtual void Handle(const TMessage& message) = 0;

protected:
    IHandle()
    {
        AddSupportedHandler({
            typeid(TMessage),
            [this](const Message& message) {
                const TMessage* value = message.As<TMessage>();
                if (value == nullptr)
                    return false;
                this->Handle(*value);
                return true;
            },
            [](const MessageType& type) { return type.IsAssignableTo<TMessage>(); } });
    }
};

} // namespace Qorvalynx::Infrastructure
