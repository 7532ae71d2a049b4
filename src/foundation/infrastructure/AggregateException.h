#pragma once

#include <exception>
#include <string>
#include <vector>

namespace Qorvalynx::Infrastructure {

// An exception that carries several inner exceptions (for example the failures of tasks
// awaited together).
class AggregateException : public std::exception
{
public:
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions,
                                std::string message = "One or more errors occurred.")
        : _innerExceptions(std::move(innerExceptions)), _message(std::move(message))
    {
    }

    const char* what() const noexcept override { return _message.c_str(); }
    const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return _innerExceptions; }

private:
    std::vector<std::exception_ptr> _innerExceptions;
    std::string _message;
};

} // namespace Qorvalynx::Infrastructure
