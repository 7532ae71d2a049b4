#pragma once

#include <QString>
#include <stdexcept>

namespace Qorvalynx::Controls {

// An operation that is not valid in the object's current state.
class InvalidOperationError : public std::logic_error
{
public:
    explicit InvalidOperationError(const QString& message) : std::logic_error(message.toStdString()) {}
};

// An argument that the operation cannot accept.
class ArgumentError : public std::invalid_argument
{
public:
    explicit ArgumentError(const QString& message) : std::invalid_argument(message.toStdString()) {}
};

} // namespace Qorvalynx::Controls
