#pragma once

#include "platform/IWebAuthenticationBroker.h"

#include <QList>

#include <functional>

namespace Qorvalynx::Platform {

// Answers every sign-in page with Respond (given the start address and the redirect address);
// records the start addresses.
class FakeWebAuthenticationBroker final : public IWebAuthenticationBroker
{
public:
    using Responder = std::function<WebAuthenticationResult(const QUrl& startUri, const QUrl& redirectUri)>;

    std::shared_ptr<IWebAuthenticationSession> CreateSession(QUrl endUri, bool) override
    {
        QUrl redirect = endUri;
        redirect.setPort(RedirectPort);
        return std::make_shared<Session>(this, redirect);
    }

    Responder Respond;
    QList<QUrl> StartUris;
    int RedirectPort = 50123;

private:
    class Session final : public IWebAuthenticationSession
    {
    public:
        Session(FakeWebAuthenticationBroker* broker, QUrl redirect) : _broker(broker), _redirect(std::move(redirect)) {}
        QUrl RedirectUri() const override { return _redirect; }
        QCoro::Task<WebAuthenticationResult> AuthenticateAsync(QUrl startUri, Async::CancellationToken) override
        {
            _broker->StartUris.append(startUri);
            co_return _broker->Respond ? _broker->Respond(startUri, _redirect) : WebAuthenticationResult{};
        }

    private:
        FakeWebAuthenticationBroker* _broker;
        QUrl _redirect;
    };
};

} // namespace Qorvalynx::Platform
