#pragma once

#include "platform/IWebAuthenticationBroker.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace Qorvalynx::Platform {

// Answers every sign-in page with Respond (given the start address and the redirect address), or
// plays Redirects: the browser's requests to the redirect address in order, the first one the
// session's redirect filter accepts ending the run (none accepted: the user gave up). Records the
// start addresses and the refused redirects.
class FakeWebAuthenticationBroker final : public IWebAuthenticationBroker
{
public:
    using Responder = std::function<WebAuthenticationResult(const QUrl& startUri, const QUrl& redirectUri)>;
    using RedirectSequence = std::function<QStringList(const QUrl& startUri, const QUrl& redirectUri)>;

    std::shared_ptr<IWebAuthenticationSession> CreateSession(QUrl endUri, bool) override
    {
        QUrl redirect = endUri;
        redirect.setPort(RedirectPort);
        return std::make_shared<Session>(this, redirect);
    }

    Responder Respond;
    RedirectSequence Redirects;
    QList<QUrl> StartUris;
    QStringList RefusedRedirects;
    int RedirectPort = 50123;

private:
    class Session final : public IWebAuthenticationSession
    {
    public:
        Session(FakeWebAuthenticationBroker* broker, QUrl redirect) : _broker(broker), _redirect(std::move(redirect)) {}
        QUrl RedirectUri() const override { return _redirect; }
        void SetRedirectFilter(std::function<bool(const QUrlQuery&)> accept) override { _accept = std::move(accept); }
        QCoro::Task<WebAuthenticationResult> AuthenticateAsync(QUrl startUri, Async::CancellationToken) override
        {
            _broker->StartUris.append(startUri);
            if (_broker->Redirects) {
                for (const QString& address : _broker->Redirects(startUri, _redirect)) {
                    if (!_accept || _accept(QUrlQuery(QUrl(address))))
                        co_return WebAuthenticationResult{WebAuthenticationStatus::Success, address, 0};
                    _broker->RefusedRedirects.append(address);
                }
                co_return WebAuthenticationResult{};
            }
            co_return _broker->Respond ? _broker->Respond(startUri, _redirect) : WebAuthenticationResult{};
        }

    private:
        FakeWebAuthenticationBroker* _broker;
        QUrl _redirect;
        std::function<bool(const QUrlQuery&)> _accept;
    };
};

} // namespace Qorvalynx::Platform
