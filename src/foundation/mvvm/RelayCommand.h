#pragma once

#include "foundation/infrastructure/Exceptions.h"

#include <QMetaType>
#include <QObject>
#include <QVariant>

#include <functional>
#include <type_traits>

namespace Qorvalynx::Infrastructure {

// The command contract that views bind to. CanExecute and Execute are the entry points of the
// views: a failure there goes to the exception logger (CanExecute then answers false). C++ callers
// that want the failure use CanExecuteCore and ExecuteCore, which raise it.
class ICommand : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE bool CanExecute(const QVariant& parameter = QVariant());
    Q_INVOKABLE void Execute(const QVariant& parameter = QVariant());

    virtual bool CanExecuteCore(const QVariant& parameter) = 0;
    virtual void ExecuteCore(const QVariant& parameter) = 0;

    // Calls the subscribed handlers at once, on the calling thread.
    void RaiseCanExecuteChanged() { emit CanExecuteChanged(); }

signals:
    void CanExecuteChanged();
};

namespace Detail {

// Turns a command parameter into T: an empty parameter (invalid or a null pointer) gives T's empty
// value; a parameter of another type fails with InvalidCastException.
template<typename T>
T ConvertCommandParameter(const QVariant& parameter)
{
    if constexpr (std::is_same_v<T, QVariant>) {
        return parameter;
    } else {
        if (!parameter.isValid() || parameter.isNull())
            return T {};
        if (parameter.metaType() == QMetaType::fromType<T>())
            return *static_cast<const T*>(parameter.constData());
        if constexpr (std::is_pointer_v<T> && std::is_base_of_v<QObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
            if (parameter.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                auto* object = *static_cast<QObject* const*>(parameter.constData());
                if (auto* cast = qobject_cast<T>(object))
                    return cast;
            }
        }
        throw InvalidCastException(QStringLiteral("Unable to cast a command parameter of type %1 to %2.")
                                       .arg(QString::fromLatin1(parameter.metaType().name()),
                                           QString::fromLatin1(QMetaType::fromType<T>().name())));
    }
}

template<typename T>
struct CommandSignature
{
    using Execute = std::function<void(T)>;
    using CanExecute = std::function<bool(T)>;
};

template<>
struct CommandSignature<void>
{
    using Execute = std::function<void()>;
    using CanExecute = std::function<bool()>;
};

} // namespace Detail

// A command over an action and an optional can-execute test. RelayCommand<> takes no parameter;
// RelayCommand<T> converts the parameter to T for both. Execute does not consult CanExecute.
template<typename T = void>
class RelayCommand : public ICommand
{
public:
    using ExecuteAction = typename Detail::CommandSignature<T>::Execute;
    using CanExecutePredicate = typename Detail::CommandSignature<T>::CanExecute;

    // An empty execute action fails with ArgumentNullException("execute").
    explicit RelayCommand(ExecuteAction execute, CanExecutePredicate canExecute = {}, QObject* parent = nullptr)
        : ICommand(parent), _canExecute(std::move(canExecute)), _execute(std::move(execute))
    {
        if (!_execute)
            throw ArgumentNullException(QStringLiteral("execute"));
    }

    bool CanExecuteCore(const QVariant& parameter) override
    {
        if (!_canExecute)
            return true;
        if constexpr (std::is_void_v<T>)
            return _canExecute();
        else
            return _canExecute(Detail::ConvertCommandParameter<T>(parameter));
    }

    void ExecuteCore(const QVariant& parameter) override
    {
        if constexpr (std::is_void_v<T>)
            _execute();
        else
            _execute(Detail::ConvertCommandParameter<T>(parameter));
    }

private:
    CanExecutePredicate _canExecute;
    ExecuteAction _execute;
};

} // namespace Qorvalynx::Infrastructure
