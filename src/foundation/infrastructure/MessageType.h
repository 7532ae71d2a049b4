#pragma once

#include "foundation/infrastructure/Exceptions.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Qorvalynx::Infrastructure {

// The run-time type of a message on the bus, able to tell whether a message of this type may be
// handed to a handler of another type (the same type or one of its public base classes).
class MessageType
{
public:
    template<typename M>
    static MessageType Of()
    {
        MessageType type;
        type._index = std::type_index(typeid(M));
        type._isClass = std::is_class_v<M>;
        type._throwPointer = [](const void* message) { throw static_cast<const M*>(message); };
        return type;
    }

    std::type_index Index() const noexcept { return _index; }
    bool operator==(const MessageType& other) const noexcept { return _index == other._index; }

    // The message seen as an H, or null when a message of this type is not an H.
    template<typename H>
    const H* ConvertTo(const void* message) const
    {
        if (_index == std::type_index(typeid(H)))
            return static_cast<const H*>(message);
        if constexpr (!std::is_class_v<H>) {
            return nullptr;
        } else {
            if (!_isClass || IsKnownUnrelated(_index, typeid(H)))
                return nullptr;
            // The language's own conversion to a public, unambiguous base: what a handler of H
            // may be given.
            try {
                _throwPointer(message);
            } catch (const H* converted) {
                return converted;
            } catch (...) {
            }
            RememberUnrelated(_index, typeid(H));
            return nullptr;
        }
    }

    template<typename H>
    bool IsAssignableTo() const
    {
        if (_index == std::type_index(typeid(H)))
            return true;
        if constexpr (!std::is_class_v<H>) {
            return false;
        } else {
            return _isClass && ConvertsNullTo<H>();
        }
    }

private:
    MessageType() : _index(typeid(void)) {}

    template<typename H>
    bool ConvertsNullTo() const
    {
        if (IsKnownUnrelated(_index, typeid(H)))
            return false;
        try {
            _throwPointer(nullptr);
        } catch (const H*) {
            return true;
        } catch (...) {
        }
        RememberUnrelated(_index, typeid(H));
        return false;
    }

    static bool IsKnownUnrelated(std::type_index from, std::type_index to);
    static void RememberUnrelated(std::type_index from, std::type_index to);

    std::type_index _index;
    bool _isClass = false;
    void (*_throwPointer)(const void*) = nullptr;
};

// One published message: its value, shared by every delivery, and its run-time type.
class Message
{
public:
    // Wraps a message value. A message held by pointer is delivered as what it points to; an empty
    // pointer fails with ArgumentNullException("message").
    template<typename M>
    static Message Create(M value)
    {
        if constexpr (std::is_pointer_v<M>) {
            if (!value)
                throw ArgumentNullException(QStringLiteral("message"));
            using Pointee = std::remove_cv_t<std::remove_pointer_t<M>>;
            return Message(std::shared_ptr<const void>(value, [](const void*) {}), MessageType::Of<Pointee>());
        } else {
            if constexpr (requires { value == nullptr; }) {
                if (value == nullptr)
                    throw ArgumentNullException(QStringLiteral("message"));
            }
            return Message(std::make_shared<const M>(std::move(value)), MessageType::Of<M>());
        }
    }

    const MessageType& Type() const noexcept { return _type; }
    const void* Data() const noexcept { return _data.get(); }

    template<typename H>
    const H* As() const
    {
        return _type.ConvertTo<H>(_data.get());
    }

private:
    Message(std::shared_ptr<const void> data, MessageType type) : _data(std::move(data)), _type(type) {}

    std::shared_ptr<const void> _data;
    MessageType _type;
};

} // namespace Qorvalynx::Infrastructure
