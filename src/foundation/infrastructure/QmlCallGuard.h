#pragma once

#include "foundation/infrastructure/ExceptionLogger.h"

#include <exception>
#include <type_traits>
#include <utility>

// Methods that QML calls (Q_INVOKABLE methods and public slots of the objects views see) are the
// program's entry points from the QML engine. An exception must not leave them: on its way out
// it would unwind through the engine's own frames, which are not built for that (signal handlers
// stay marked as running, JIT frames end the process), and QML calls do not pass through the
// application object's event net. Each such method is therefore written as a function-try-block
// closed by QORV_QML_CATCH:
//
//     void SearchPageViewModel::OnQueryChanged(const QString& query)
//     try {
//         ...
//     }
//     QORV_QML_CATCH()
//
// A method defined inside its class, where moc reads it (moc does not parse a function-try-block),
// holds the same guard as its whole body:
//
//     Q_INVOKABLE QString SelectTemplate(const QVariant& item) const { try { ... } QORV_QML_CATCH({}) }
//
// The exception goes to ExceptionLogger, which makes the report, and the method returns the
// fallback given to the macro (nothing for a void method; a non-void method must name one, or it
// does not compile). A method that cannot throw at all (plain arithmetic on its arguments) may be
// declared noexcept instead. tests/foundation/check_qml_call_guards.py fails the tests when a
// method QML can call is neither.
#define QORV_QML_CATCH(...)                                                                                  \
    catch (...)                                                                                              \
    {                                                                                                        \
        ::Qorvalynx::Infrastructure::ExceptionLogger::HandleException(std::current_exception());              \
        return __VA_ARGS__;                                                                                  \
    }

namespace Qorvalynx::Infrastructure {

// The same guard for work given as a callable (a lambda inside a larger method): an exception
// goes to ExceptionLogger and the call returns the fallback.
template <typename F, typename R = std::invoke_result_t<F>>
R GuardQmlCall(F&& work, R fallback = R()) noexcept
{
    try {
        if constexpr (std::is_void_v<R>)
            std::forward<F>(work)();
        else
            return std::forward<F>(work)();
    } catch (...) {
        ExceptionLogger::HandleException(std::current_exception());
    }
    if constexpr (!std::is_void_v<R>)
        return fallback;
}

} // namespace Qorvalynx::Infrastructure
