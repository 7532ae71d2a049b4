#include "foundation/http/HttpHelper.h"

#include "foundation/infrastructure/DefaultRandom.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/QtSleeper.h"
#include "foundation/infrastructure/QtTimerFactory.h"

#include <QCoro/QCoroNetworkReply>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Infrastructure {

namespace {

// Releases a slot when the request ends, whatever its outcome.
struct SlotRelease
{
    std::function<void()> release;
    ~SlotRelease() { release(); }
};

// A reply that carries an HTTP status: the attempt produced a response. A reply without one
// (connection refused, host not found, time-out, TLS failure) is a failed attempt.
bool ProducedResponse(QNetworkReply& reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int error = reply.error();
    return error == QNetworkReply::NoError || (error >= 201 && error <= 299) || (error >= 401 && error <= 499);
}

// The content taken over so far is received; the rest is still in the reply.
std::shared_ptr<HttpResponseMessage> ToResponse(QNetworkReply& reply, const QUrl& uri, QByteArray received)
{
    auto response = std::make_shared<HttpResponseMessage>();
    response->StatusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response->ReasonPhrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    response->Headers = reply.rawHeaderPairs();
    received += reply.readAll();
    response->Content = std::move(received);
    response->RequestUri = uri;
    return response;
}

} // namespace

HttpHelper::HttpHelper(std::shared_ptr<ISleeper> sleeper, std::shared_ptr<IRandom> random,
                       std::shared_ptr<ITimerFactory> timerFactory, ReplyLimits limits)
    : _sleeper(sleeper ? std::move(sleeper) : QtSleeper::Instance())
    , _random(random ? std::move(random) : DefaultRandom::Instance())
    , _timerFactory(timerFactory ? std::move(timerFactory) : QtTimerFactory::Instance())
    , _httpClient(std::make_unique<BoundedNetworkAccessManager>(limits))
    , _throttler(std::make_unique<Async::AsyncSemaphore>(MaxConnections, MaxConnections))
{
    // A redirect stays within the request's origin: the service's replies cannot send a login's
    // password or a token on to another host, nor turn https into http. No cache is attached,
    // so every request asks the server.
    _httpClient->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HttpHelper::~HttpHelper()
{
    *_alive = false;
}

void HttpHelper::SetNumberOfRetries(int value)
{
    if (value == _numberOfRetries)
        return;
    if (value < 0)
        throw ArgumentOutOfRangeException(u"value"_s);
    _numberOfRetries = value;
}

int HttpHelper::RunningRequests() const
{
    return MaxConnections - _throttler->CurrentCount();
}

QCoro::Task<HttpHelper::Response> HttpHelper::GetRequestAsync(QUrl uri, std::optional<int> numberOfRetries)
{
    return SendHttpRequestAsync(std::move(uri), HttpMethod::Get(), {}, nullptr, numberOfRetries);
}

QCoro::Task<HttpHelper::Response> HttpHelper::PostRequestAsync(QUrl uri, QString postContent,
                                                               std::optional<int> numberOfRetries)
{
    return SendHttpRequestAsync(std::move(uri), HttpMethod::Post(), std::move(postContent), nullptr, numberOfRetries);
}

QCoro::Task<HttpHelper::Response> HttpHelper::PutRequestAsync(QUrl uri, std::shared_ptr<QIODevice> putContent,
                                                              std::optional<int> numberOfRetries)
{
    return SendHttpRequestAsync(std::move(uri), HttpMethod::Put(), {}, std::move(putContent), numberOfRetries);
}

void HttpHelper::CheckArguments(const QUrl& uri, const HttpMethod& httpMethod, const QString& postContent,
                                const QIODevice* putContent)
{
    if (uri.isEmpty())
        throw ArgumentException(u"The uri must be specified."_s, u"uri"_s);
    if (httpMethod.IsNull())
        throw ArgumentException(u"The HTTP method must be specified."_s, u"httpMethod"_s);
    if (httpMethod != HttpMethod::Get() && httpMethod != HttpMethod::Post() && httpMethod != HttpMethod::Put())
        throw ArgumentException(u"Method not supported: "_s + QString::fromLatin1(httpMethod.Name()) + u'.',
                                u"httpMethod"_s);
    if (httpMethod == HttpMethod::Post() && postContent.isNull())
        throw ArgumentException(u"No post content specified for POST request."_s, u"postContent"_s);
    if (httpMethod == HttpMethod::Put() && !putContent)
        throw ArgumentException(u"No put content specified for PUT request."_s, u"putContent"_s);
}

QCoro::Task<HttpHelper::Response> HttpHelper::SendHttpRequestAsync(QUrl uri, HttpMethod httpMethod,
                                                                   QString postContent,
                                                                   std::shared_ptr<QIODevice> putContent,
                                                                   std::optional<int> numberOfRetries)
{
    CheckArguments(uri, httpMethod, postContent, putContent.get());

    if (numberOfRetries && *numberOfRetries < 0)
        throw ArgumentOutOfRangeException(u"numberOfRetries"_s);
    // Bound to this request now: later changes of NumberOfRetries do not reach it.
    const int attempts = std::max(1, numberOfRetries.value_or(_numberOfRetries));
    const bool isPut = httpMethod == HttpMethod::Put();
    const int timeout = isPut ? DefaultPutTimeout : DefaultTimeout;
    const qint64 maxContentLength = _httpClient->Limits().MaxReplySize;
    int currentRetries = 0;
    int baselineDelayMs = 1000;

    co_await _throttler->WaitAsync();
    const std::shared_ptr<bool> alive = _alive;
    SlotRelease slot{[this, alive] {
        if (*alive)
            _throttler->Release();
    }};

    Response response;
    while (true) {
        ++currentRetries;
        bool done = false;
        try {
            QNetworkRequest request(uri);
            QNetworkReply* reply = nullptr;
            if (httpMethod == HttpMethod::Get()) {
                reply = _httpClient->get(request);
            } else if (httpMethod == HttpMethod::Post()) {
                request.setHeader(QNetworkRequest::ContentTypeHeader, u"text/plain; charset=UTF-8"_s);
                reply = _httpClient->post(request, postContent.toUtf8());
            } else {
                if (!putContent->isSequential())
                    putContent->seek(0);
                reply = _httpClient->put(request, putContent.get());
            }
            std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(
                reply, [](QNetworkReply* r) { r->deleteLater(); });

            // A reply larger than any the service sends is cut off while it arrives (the network
            // manager aborts one that announces more): its content is taken over as it comes, the
            // network layer reads only a little ahead of that, and the attempt is aborted once what
            // came exceeds the limit. Left to itself the network layer would go on reading a fast
            // sender's data for a while after the abort.
            reply->setReadBufferSize(ReadAheadBytes);
            auto received = std::make_shared<QByteArray>();
            auto tooLarge = std::make_shared<bool>(false);
            QObject::connect(reply, &QNetworkReply::readyRead, reply,
                             [reply, received, tooLarge, maxContentLength, largest = _largestContentHeld] {
                if (*tooLarge)
                    return;
                received->append(reply->readAll());
                *largest = std::max<qint64>(*largest, received->size());
                if (received->size() > maxContentLength) {
                    *tooLarge = true;
                    reply->abort();
                }
            });

            std::unique_ptr<ITimer> timer;
            if (timeout > 0) {
                timer = _timerFactory->CreateTimer();
                timer->SetSingleShot(true);
                timer->SetInterval(std::chrono::milliseconds(timeout));
                // The network manager may delete the reply first (when it goes itself): the tick
                // then finds nothing to abort.
                timer->SetTickHandler([reply = QPointer<QNetworkReply>(reply)] {
                    if (reply)
                        reply->abort();
                });
                timer->Start();
            }
            if (!reply->isFinished())
                co_await reply;
            if (timer)
                timer->Stop();

            if (*tooLarge || BoundedNetworkAccessManager::ExceededSizeCap(reply)) {
                // The same request would bring the same reply again.
                done = true;
            } else if (ProducedResponse(*reply)) {
                response = ToResponse(*reply, uri, std::move(*received));
                done = response->IsSuccessStatusCode() || response->StatusCode == 404;
            }
        } catch (...) {
            // A failed attempt: the response of an earlier attempt stays the result.
        }
        if (done)
            break;

        const int jitter = _random->Next(baselineDelayMs / 2, baselineDelayMs);
        if (currentRetries < attempts) {
            auto sleeper = _sleeper;
            co_await sleeper->SleepAsync(std::chrono::milliseconds(baselineDelayMs + jitter));
            // The helper went away meanwhile (its program closed): no further attempt.
            if (!*alive)
                break;
        }
        baselineDelayMs *= 2;
        if (currentRetries >= attempts)
            break;
    }
    co_return response;
}

NameValueCollection HttpHelper::ParseQueryString(const QString& query)
{
    NameValueCollection collection;
    QString text = query.trimmed();
    if (text.isEmpty())
        return collection;
    if (text.startsWith(u'?'))
        text.remove(0, 1);
    for (const QString& pair : text.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        QString name = equals < 0 ? pair : pair.left(equals);
        QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        // Form encoding: "+" stands for a space.
        name.replace(u'+', u' ');
        value.replace(u'+', u' ');
        collection.Add(QUrl::fromPercentEncoding(name.toUtf8()), QUrl::fromPercentEncoding(value.toUtf8()));
    }
    return collection;
}

} // namespace Qorvalynx::Infrastructure
