#pragma once

#include "foundation/async/TaskCompletionSource.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

namespace Qorvalynx::Helpers {

// Turns the next occurrence of an event into an awaitable task.
class EventAsync
{
public:
    template<typename T>
    using Handler = std::function<void(const T&)>;

    // Completes once with the arguments of the event's next occurrence. Its handler is the
    // EventHandlerTaskSource's own and leaves the event before completing.
    template<typename T>
    class EventHandlerTaskSource : public std::enable_shared_from_this<EventHandlerTaskSource<T>>
    {
    public:
        // add subscribes a handler and returns what remove needs to take it off again.
        template<typename Token>
        static std::shared_ptr<EventHandlerTaskSource> Create(std::function<Token(Handler<T>)> addEventHandler,
            std::function<void(Token)> removeEventHandler, std::function<void()> beginAction)
        {
            if (!addEventHandler)
                throw Infrastructure::ArgumentNullException(QStringLiteral("addEventHandler"));
            if (!removeEventHandler)
                throw Infrastructure::ArgumentNullException(QStringLiteral("removeEventHandler"));
            auto source = std::shared_ptr<EventHandlerTaskSource>(new EventHandlerTaskSource());
            std::weak_ptr<EventHandlerTaskSource> weak = source;
            auto token = std::make_shared<std::optional<Token>>();
            source->_remove = [removeEventHandler, token]() {
                if (token->has_value())
                    removeEventHandler(**token);
                token->reset();
            };
            *token = addEventHandler([weak](const T& args) {
                if (auto self = weak.lock())
                    self->EventCompleted(args);
            });
            // Raised while it was being added: the handler could not leave then.
            if (source->_tcs.IsCompleted())
                source->_remove();
            // A begin action that raises the event at once finds the handler already attached.
            if (beginAction)
                beginAction();
            return source;
        }

        QCoro::Task<T> Task() const { return _tcs.Task(); }

    private:
        EventHandlerTaskSource() = default;

        void EventCompleted(const T& args)
        {
            _remove();
            _tcs.TrySetResult(args);
        }

        Async::TaskCompletionSource<T> _tcs;
        std::function<void()> _remove;
    };

    template<typename T, typename Token>
    static QCoro::Task<T> FromEvent(std::function<Token(Handler<T>)> addEventHandler,
        std::function<void(Token)> removeEventHandler, std::function<void()> beginAction = {})
    {
        auto source = EventHandlerTaskSource<T>::template Create<Token>(
            std::move(addEventHandler), std::move(removeEventHandler), std::move(beginAction));
        return Await(source);
    }

    // The next emission of a Qt signal with one argument.
    template<typename Sender, typename SignalOwner, typename Arg>
        requires std::is_base_of_v<SignalOwner, Sender>
    static QCoro::Task<std::remove_cvref_t<Arg>> FromSignal(
        Sender* sender, void (SignalOwner::*signal)(Arg), std::function<void()> beginAction = {})
    {
        using T = std::remove_cvref_t<Arg>;
        return FromEvent<T, QMetaObject::Connection>(
            [sender, signal](Handler<T> handler) { return QObject::connect(static_cast<SignalOwner*>(sender), signal, handler); },
            [](QMetaObject::Connection connection) { QObject::disconnect(connection); }, std::move(beginAction));
    }

private:
    template<typename T>
    static QCoro::Task<T> Await(std::shared_ptr<EventHandlerTaskSource<T>> source)
    {
        co_return co_await source->Task();
    }
};

// Lets a short-lived object listen to an event of a long-lived one without being kept alive by it:
// the event holds only this small listener, which forwards to the instance while it lives and
// detaches itself at the first event after the instance is gone.
template<typename TInstance, typename TSource, typename TEventArgs>
class WeakEventListener : public std::enable_shared_from_this<WeakEventListener<TInstance, TSource, TEventArgs>>
{
public:
    // An empty instance fails with ArgumentNullException("instance").
    explicit WeakEventListener(const std::shared_ptr<TInstance>& instance) : _weakInstance(instance)
    {
        if (!instance)
            throw Infrastructure::ArgumentNullException(QStringLiteral("instance"));
    }

    std::function<void(TInstance*, TSource*, const TEventArgs&)> OnEventAction;
    std::function<void(WeakEventListener*)> OnDetachAction;

    // The handler to subscribe to the event.
    void OnEvent(TSource* source, const TEventArgs& args)
    {
        if (auto instance = _weakInstance.lock()) {
            if (OnEventAction)
                OnEventAction(instance.get(), source, args);
        } else {
            Detach();
        }
    }

    // Runs the detach action at most once.
    void Detach()
    {
        if (OnDetachAction) {
            auto action = std::move(OnDetachAction);
            OnDetachAction = nullptr;
            action(this);
        }
    }

private:
    std::weak_ptr<TInstance> _weakInstance;
};

} // namespace Qorvalynx::Helpers
