#pragma once

#include "foundation/async/AsyncSemaphore.h"
#include "foundation/http/BoundedNetworkAccessManager.h"
#include "foundation/http/HttpResponseMessage.h"
#include "foundation/http/NameValueCollection.h"
#include "foundation/infrastructure/IRandom.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/ITimer.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <memory>
#include <optional>

class QIODevice;

namespace Qorvalynx::Infrastructure {

// An HTTP method by name ("GET"); a null method has no name.
class HttpMethod
{
public:
    HttpMethod() = default;
    explicit HttpMethod(QByteArray name) : _name(std::move(name)) {}

    static HttpMethod Get() { return HttpMethod("GET"); }
    static HttpMethod Post() { return HttpMethod("POST"); }
    static HttpMethod Put() { return HttpMethod("PUT"); }
    static HttpMethod Delete() { return HttpMethod("DELETE"); }

    bool IsNull() const { return _name.isEmpty(); }
    const QByteArray& Name() const { return _name; }
    friend bool operator==(const HttpMethod&, const HttpMethod&) = default;

private:
    QByteArray _name;
};

// The one HTTP transport of the application: GET, POST and PUT over QNetworkAccessManager.
// At most MaxConnections requests run at once (a further request waits for a free slot);
// each GET or POST attempt is aborted after DefaultTimeout ms; a reply with a success status
// or 404 ends a request, any other status and any failed attempt (network error, time-out) is
// retried after a growing random wait while the request's attempts last. A request completes
// with the reply of the last attempt that produced one, or with none (null). TLS certificate
// checks are never switched off.
//
// Every reply is bounded (ReplyLimits): one that stops transferring for the transfer time-out (a
// PUT too, which has no limit on its whole length) is aborted and the attempt counts as failed.
// A reply whose content would exceed the size cap is not read: its content is taken over as it
// arrives with the network layer reading only a little ahead, the attempt is aborted as soon as
// the announced length or what came goes over the cap, no further attempt is made (the same
// request would bring the same reply), and the request completes with the reply of an earlier
// attempt, or none. Redirects are followed only within the request's origin (scheme, host and
// port), so a body or header never travels to another host.
//
// The number of attempts is bound to each request when it is started: pass it with the
// request, or it is the NumberOfRetries in force at that moment; no request changes another's.
// Requests are started on the thread that owns the helper (the main thread).
class HttpHelper
{
public:
    static constexpr int MaxConnections = 8;
    static constexpr int DefaultTimeout = 15000;
    static constexpr int DefaultPutTimeout = 0;
    static constexpr int DefaultNumberOfRetries = 3;

    using Response = std::shared_ptr<HttpResponseMessage>;

    // Defaults: the Qt sleeper, random source and timers, and a network manager of its own.
    HttpHelper(std::shared_ptr<ISleeper> sleeper = nullptr, std::shared_ptr<IRandom> random = nullptr,
               std::shared_ptr<ITimerFactory> timerFactory = nullptr, ReplyLimits limits = {});
    ~HttpHelper();
    HttpHelper(const HttpHelper&) = delete;
    HttpHelper& operator=(const HttpHelper&) = delete;

    QCoro::Task<Response> GetRequestAsync(QUrl uri, std::optional<int> numberOfRetries = std::nullopt);
    // The body is the text as UTF-8, media type text/plain. A null text is refused; an empty
    // one is sent.
    QCoro::Task<Response> PostRequestAsync(QUrl uri, QString postContent,
                                           std::optional<int> numberOfRetries = std::nullopt);
    // The body is read from the device; a PUT attempt has no time limit.
    QCoro::Task<Response> PutRequestAsync(QUrl uri, std::shared_ptr<QIODevice> putContent,
                                          std::optional<int> numberOfRetries = std::nullopt);

    // The request loop behind the three operations. Argument errors (ArgumentException with
    // the parameter's name and the messages "The uri must be specified.", "The HTTP method must be specified.",
    // "Method not supported: DELETE.", "No post content specified for POST request.",
    // "No put content specified for PUT request.") fail the task before a slot is taken.
    QCoro::Task<Response> SendHttpRequestAsync(QUrl uri, HttpMethod httpMethod, QString postContent = {},
                                               std::shared_ptr<QIODevice> putContent = nullptr,
                                               std::optional<int> numberOfRetries = std::nullopt);

    // The total attempts of a request started from now on, the first included (0 and 1 both
    // mean one). A negative value fails with ArgumentOutOfRangeException("value") and changes
    // nothing.
    int NumberOfRetries() const { return _numberOfRetries; }
    void SetNumberOfRetries(int value);

    const ReplyLimits& Limits() const { return _httpClient->Limits(); }

    // Requests holding a slot now.
    int RunningRequests() const;

    // The most content one attempt of this helper has held: what a reply over the size cap cost
    // before it was cut off (the cap plus at most one read-ahead).
    qint64 LargestContentHeld() const { return *_largestContentHeld; }
    // How much of a reply the network layer may hold before it is taken over: it reads no further
    // ahead, so a reply cut off for its size has not been read much beyond the cap.
    static constexpr qint64 ReadAheadBytes = 256 * 1024;

    // Splits a URL query ("a=1&b=2", with or without a leading "?") into decoded names and
    // values, in order; repeated names keep every value. Blank input gives an empty collection.
    static NameValueCollection ParseQueryString(const QString& query);

private:
    static void CheckArguments(const QUrl& uri, const HttpMethod& httpMethod, const QString& postContent,
                               const QIODevice* putContent);

    std::shared_ptr<ISleeper> _sleeper;
    std::shared_ptr<IRandom> _random;
    std::shared_ptr<ITimerFactory> _timerFactory;
    std::unique_ptr<BoundedNetworkAccessManager> _httpClient;
    std::unique_ptr<Async::AsyncSemaphore> _throttler;
    std::shared_ptr<qint64> _largestContentHeld = std::make_shared<qint64>(0);
    // False once the helper is gone: a request waiting to try again then ends without touching it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int _numberOfRetries = DefaultNumberOfRetries;
};

} // namespace Qorvalynx::Infrastructure
