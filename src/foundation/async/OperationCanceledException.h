#pragma once

#include <stdexcept>

namespace Qorvalynx::Async {

// Raised by work that observed a cancellation request. Cancellation is never an error: screens
// and callers that start cancellable work catch this kind (and its subtypes) quietly.
class OperationCanceledException : public std::runtime_error
{
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const char* message) : std::runtime_error(message) {}
};

// The cancellation of a task (as opposed to the observation of a token).
class TaskCanceledException : public OperationCanceledException
{
public:
    TaskCanceledException() : OperationCanceledException("A task was canceled.") {}
};

} // namespace Qorvalynx::Async
