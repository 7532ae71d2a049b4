#pragma once

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

namespace Qorvalynx::Async {

// Keeps a callback registered with a token; the callback is unregistered when this is destroyed.
class CancellationTokenRegistration
{
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&&) noexcept = default;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&&) noexcept = default;

    // Unregisters the callback now (it is not called afterwards; a call running on another thread
    // is waited for).
    void Dispose() { _callback.reset(); }

private:
    friend class CancellationToken;
    std::unique_ptr<std::stop_callback<std::function<void()>>> _callback;
};

// The observing side of a cancellation: cheap to copy, may be empty (never cancelled).
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::stop_token token) : _token(std::move(token)) {}

    // A token that is never cancelled.
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept { return _token.stop_requested(); }
    bool CanBeCanceled() const noexcept { return _token.stop_possible(); }

    // Raises OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs the callback once cancellation is requested: at once, on this thread, when it already
    // was; otherwise on the thread that cancels.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    const std::stop_token& StopToken() const noexcept { return _token; }

private:
    std::stop_token _token;
};

// The cancelling side. Cancel is idempotent; a disposed source refuses to be cancelled.
class CancellationTokenSource
{
public:
    CancellationTokenSource() = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    // A source that is also cancelled when any of the given tokens is cancelled.
    static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(
        std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(_source.get_token()); }
    bool IsCancellationRequested() const noexcept { return _source.stop_requested(); }

    // Requests cancellation; registered callbacks run on this thread before Cancel returns.
    // Fails with InvalidOperationException once the source is disposed.
    void Cancel();

    // Releases the links to other tokens. Disposing twice is harmless.
    void Dispose();
    bool IsDisposed() const noexcept { return _disposed.load(); }

private:
    std::stop_source _source;
    std::atomic<bool> _disposed { false };
    std::mutex _linksMutex;
    std::vector<CancellationTokenRegistration> _links;
};

} // namespace Qorvalynx::Async
