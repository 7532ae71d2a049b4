#pragma once

#include "foundation/infrastructure/Exceptions.h"

#include <QString>
#include <memory>
#include <stdexcept>

namespace Qorvalynx::Database {

// A caller passed an argument the operation cannot take; names the parameter. The foundation's
// argument error, keeping the message apart from the parameter name.
class ArgumentException : public Infrastructure::ArgumentException
{
public:
    ArgumentException(const QString& message, const QString& paramName)
        : Infrastructure::ArgumentException(message, paramName)
        , _message(message)
    {
    }

    const QString& Message() const noexcept { return _message; }

private:
    QString _message;
};

// The part a record to be stored must have; throws an ArgumentException on "item" with message when
// it is missing.
template <class T>
const T& RequiredPart(const std::shared_ptr<T>& part, const QString& message)
{
    if (!part)
        throw ArgumentException(message, QStringLiteral("item"));
    return *part;
}

// An operation this repository does not offer (no conversion back from its rows).
class NotImplementedException : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace Qorvalynx::Database
