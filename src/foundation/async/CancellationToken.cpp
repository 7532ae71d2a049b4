/*
 * Builds cancellation on the standard stop tokens: a source owns a stop state, its tokens observe
 * it, and registrations tie callbacks to it. A linked source holds one registration per parent
 * token, each forwarding the request to its own stop state until Dispose drops them.
 */
#include "foundation/async/CancellationToken.h"

#include "foundation/async/OperationCanceledException.h"
#include "foundation/infrastructure/Exceptions.h"

namespace Qorvalynx::Async {

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    CancellationTokenRegistration registration;
    // An empty callback or a token that can never be cancelled yields an empty registration, whose
    // disposal does nothing.
    if (callback && _token.stop_possible())
        registration._callback = std::make_unique<std::stop_callback<std::function<void()>>>(_token, std::move(callback));
    return registration;
}

CancellationTokenSource::~CancellationTokenSource()
{
    Dispose();
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens)
{
    auto source = std::make_shared<CancellationTokenSource>();
    std::vector<CancellationTokenRegistration> links;
    // A parent that is already cancelled runs its callback during Register, so the returned source
    // may be cancelled from the start.
    for (const auto& token : tokens) {
        // The callback holds a copy of the stop state, never the source object itself.
        links.push_back(token.Register([stop = source->_source]() mutable { stop.request_stop(); }));
    }
    std::lock_guard lock(source->_linksMutex);
    source->_links = std::move(links);
    return source;
}

void CancellationTokenSource::Cancel()
{
    if (_disposed.load())
        throw Infrastructure::InvalidOperationException(QStringLiteral("The CancellationTokenSource has been disposed."));
    _source.request_stop();
}

void CancellationTokenSource::Dispose()
{
    // The exchange lets only the first caller release the links, so the destructor may follow an
    // explicit Dispose.
    if (_disposed.exchange(true))
        return;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_linksMutex);
        links.swap(_links);
    }
    // Destroyed outside the lock, because unregistering can wait for a callback that is running on
    // another thread.
    links.clear();
}

} // namespace Qorvalynx::Async
