/*
 * Runs a browser sign-in that ends at a loopback HTTP listener. Creating a session starts the
 * listener and points the end address at it; the caller reads that redirect address, may set a
 * filter, then awaits AuthenticateAsync, which opens the browser. Handle turns the browser's
 * request into the result. A shared completion source joins these: the answer, the time limit,
 * cancellation and a failed opening all try to set it, and the first one wins.
 */
#include "platform/desktop/DesktopWebAuthenticationBroker.h"

#include "foundation/async/TaskCompletionSource.h"
#include "platform/desktop/LoopbackHttpListener.h"

#include <QDesktopServices>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>

namespace Qorvalynx::Platform {

namespace {

// A provider that answers in the fragment ("#access_token=...") reaches the listener with a bare
// address. This page takes the pairs out of the address bar and the history entry at once and
// posts them to the listener in a request body: they never travel in an address the browser keeps
// nor in a request line.
const QByteArray FragmentRelayPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><meta name="referrer" content="no-referrer"><title>Signing in</title></head>
<body><p id="m">You can close this window.</p><script>
var pairs = location.hash.length > 1 ? location.hash.substring(1) : "";
history.replaceState(null, "", "/");
if (pairs) {
  fetch("/", {method: "POST", headers: {"Content-Type": "application/x-www-form-urlencoded"}, body: pairs, credentials: "omit"})
    .then(function (r) { document.getElementById("m").textContent = r.ok ? "You can close this window and return to the application." : "The sign-in could not be completed."; });
}
</script></body></html>)";

const QByteArray DonePage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Signed in</title></head>
<body><p>You can close this window and return to the application.</p></body></html>)";

// Gives 128 random bits as 32 hex digits, which need no escaping in a query and so come back
// unchanged for the comparison in Handle.
QString RandomState()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
}

// One sign-in with its own listener, state and completion source. It serves a single
// AuthenticateAsync call, since the result is set once and the listener is closed afterwards.
class DesktopAuthenticationSession final : public IWebAuthenticationSession
{
public:
    DesktopAuthenticationSession(QUrl endUri, bool checkState, DesktopWebAuthenticationBroker::BrowserOpener openBrowser,
                                 std::chrono::milliseconds timeLimit)
        : _checkState(checkState)
        , _openBrowser(std::move(openBrowser))
        , _timeLimit(timeLimit)
        , _completion(std::make_shared<Async::TaskCompletionSource<WebAuthenticationResult>>())
    {
        _listener = new LoopbackHttpListener([this](const LoopbackHttpListener::Request& r) { return Handle(r); });
        // If listening fails, _redirect stays empty, and AuthenticateAsync takes that as the sign
        // of failure.
        if (_listener->Listen()) {
            _redirect = endUri;
            _redirect.setScheme(QStringLiteral("http"));
            _redirect.setHost(QStringLiteral("127.0.0.1"));
            _redirect.setPort(_listener->Port());
        }
    }

    ~DesktopAuthenticationSession() override
    {
        // The listener goes with the next turn of the event loop; until then a connection it holds
        // may still deliver a request, which must not reach this session any more.
        if (_listener) {
            _listener->Retire();
            _listener->deleteLater();
        }
    }

    QUrl RedirectUri() const override { return _redirect; }
    void SetRedirectFilter(std::function<bool(const QUrlQuery&)> accept) override { _accept = std::move(accept); }

    QCoro::Task<WebAuthenticationResult> AuthenticateAsync(QUrl startUri, Async::CancellationToken token) override
    {
        // Without a listener the answer would have nowhere to arrive, so the browser is not opened
        // at all.
        if (!_redirect.isValid() || _redirect.isEmpty())
            co_return WebAuthenticationResult{WebAuthenticationStatus::ErrorHttp, {}, 0};
        if (_checkState) {
            _state = RandomState();
            // Built from the start address, so the query items it already has are kept and the
            // state is added behind them.
            QUrlQuery query(startUri);
            query.addQueryItem(QStringLiteral("state"), _state);
            startUri.setQuery(query);
        }
        // The callbacks share ownership of the completion source and need nothing else of the
        // session.
        auto completion = _completion;
        // The timer lives in the coroutine's frame and goes with it; it needs a running event loop
        // on this thread to fire.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [completion] { completion->TrySetResult(WebAuthenticationResult{}); });
        timer.start(_timeLimit);
        auto registration = token.Register([completion] { completion->TrySetResult(WebAuthenticationResult{}); });
        // A given opener decides for itself which addresses it takes. Without one, only http and
        // https go to the desktop, so a start address cannot launch another kind of handler.
        const bool opened = _openBrowser ? _openBrowser(startUri)
                                         : ((startUri.scheme() == QStringLiteral("https") || startUri.scheme() == QStringLiteral("http"))
                                            && QDesktopServices::openUrl(startUri));
        // Sets the result instead of returning, so this outcome also passes the closing of the
        // listener below.
        if (!opened)
            completion->TrySetResult(WebAuthenticationResult{WebAuthenticationStatus::ErrorHttp, {}, 0});
        auto wait = completion->Task();
        WebAuthenticationResult result = co_await wait;
        if (_listener)
            _listener->Close();
        co_return result;
    }

private:
    LoopbackHttpListener::Response Handle(const LoopbackHttpListener::Request& request)
    {
        using Response = LoopbackHttpListener::Response;
        // Browsers also ask for extras such as a site icon; those get 404 and leave the sign-in
        // waiting.
        if (request.Target.path() != QStringLiteral("/") && !request.Target.path().isEmpty())
            return Response{404, "text/plain; charset=utf-8", {}};
        QString pairs;
        if (request.Method == "GET") {
            // Browsers do not send the fragment, so a bare GET may hide an answer. Such a sign-in
            // takes two requests: this one fetches the relay page, and the page's POST completes
            // it.
            if (!request.Target.hasQuery())
                return Response{200, "text/html; charset=utf-8", FragmentRelayPage};
            // The escapes have to survive until QUrlQuery splits the pairs: "code=a%26b" stays one
            // pair, while decoded first it would break at the "&".
            pairs = request.Target.query(QUrl::FullyEncoded);
        } else if (request.Method == "POST" && !request.Target.hasQuery()) {
            // The relay page's pairs, as the provider wrote them in the fragment.
            pairs = QString::fromLatin1(request.Body).trimmed();
            // A throwaway address tests the body: strict mode makes it invalid on characters a
            // query may not hold, so malformed pairs get 400 before they reach the result.
            QUrl check;
            check.setQuery(pairs, QUrl::StrictMode);
            if (pairs.isEmpty() || !check.isValid())
                return Response{400, "text/plain; charset=utf-8", {}};
        } else {
            return Response{405, "text/plain; charset=utf-8", {}};
        }
        const QUrlQuery query(pairs);
        // A mismatch leaves the completion source alone, so a stray answer does not end the
        // sign-in and the right one can still arrive.
        if (_checkState && query.queryItemValue(QStringLiteral("state")) != _state)
            return Response{400, "text/plain; charset=utf-8", "The sign-in answer does not belong to this sign-in."};
        if (_accept && !_accept(query))
            return Response{400, "text/plain; charset=utf-8", "The sign-in answer does not belong to this sign-in."};
        // Rebuilding the address gives the caller one form for both ways of answering: posted
        // pairs "access_token=x" become "/?access_token=x", just as if they had come in the query.
        QUrl received = _redirect;
        received.setPath(QStringLiteral("/"));
        received.setQuery(pairs, QUrl::StrictMode);
        // A repeated answer, such as a reloaded page, no longer changes the result but still gets
        // the closing page.
        _completion->TrySetResult(WebAuthenticationResult{WebAuthenticationStatus::Success, received.toString(QUrl::FullyEncoded), 0});
        return Response{200, "text/html; charset=utf-8", DonePage};
    }

    bool _checkState;
    DesktopWebAuthenticationBroker::BrowserOpener _openBrowser;
    std::chrono::milliseconds _timeLimit;
    std::shared_ptr<Async::TaskCompletionSource<WebAuthenticationResult>> _completion;
    // A guarded pointer, which reads as null once the listener is deleted.
    QPointer<LoopbackHttpListener> _listener;
    QUrl _redirect;
    QString _state;
    std::function<bool(const QUrlQuery&)> _accept;
};

} // namespace

DesktopWebAuthenticationBroker::DesktopWebAuthenticationBroker(BrowserOpener openBrowser, std::chrono::milliseconds timeLimit)
    : _openBrowser(std::move(openBrowser))
    , _timeLimit(timeLimit)
{
}

std::shared_ptr<IWebAuthenticationSession> DesktopWebAuthenticationBroker::CreateSession(QUrl endUri, bool checkState)
{
    // The session gets its own copy of the opener and does not refer back to the broker.
    return std::make_shared<DesktopAuthenticationSession>(std::move(endUri), checkState, _openBrowser, _timeLimit);
}

} // namespace Qorvalynx::Platform
