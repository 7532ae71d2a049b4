// A transport for pipeline tests: records every request and answers from a handler.
#pragma once

#include "api/client/IHttpTransport.h"

#include <QCoro/QCoroTimer>

#include <chrono>
#include <functional>

namespace ApiTests {

struct SentRequest
{
    QString Method;
    QUrl Uri;
    QString Body;
    int Attempts = 0;
};

class FakeHttpTransport final : public Qorvalynx::API::IHttpTransport
{
public:
    using Handler = std::function<std::optional<Qorvalynx::API::HttpResponse>(const SentRequest&)>;
    QList<SentRequest> Sent;
    Handler Answer = [](const SentRequest&) { return std::nullopt; };
    // Answer from the event loop instead of at once, as a real transport does.
    bool Deferred = false;

    // Every request answered with status 200, the given body and headers.
    void AnswerAll(QByteArray body, QList<QPair<QByteArray, QByteArray>> headers = {}, int status = 200)
    {
        Answer = [=](const SentRequest&) {
            return std::optional(Qorvalynx::API::HttpResponse{status, headers, body});
        };
    }

    QCoro::Task<std::optional<Qorvalynx::API::HttpResponse>> GetAsync(QUrl uri, int attempts) override
    {
        Sent.append({QStringLiteral("GET"), uri, QString(), attempts});
        if (Deferred)
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        co_return Answer(Sent.last());
    }
    QCoro::Task<std::optional<Qorvalynx::API::HttpResponse>> PostAsync(QUrl uri, QString content, int attempts) override
    {
        Sent.append({QStringLiteral("POST"), uri, content, attempts});
        co_return Answer(Sent.last());
    }
    QCoro::Task<std::optional<Qorvalynx::API::HttpResponse>> PutAsync(QUrl uri, std::shared_ptr<QIODevice> content, int attempts) override
    {
        Sent.append({QStringLiteral("PUT"), uri, QString::fromUtf8(content->readAll()), attempts});
        co_return Answer(Sent.last());
    }
};

} // namespace ApiTests
