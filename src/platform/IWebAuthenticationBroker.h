#pragma once

#include "foundation/async/CancellationToken.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace Qorvalynx::Platform {

enum class WebAuthenticationStatus
{
    Success,
    UserCancel,
    ErrorHttp,
};

struct WebAuthenticationResult
{
    WebAuthenticationStatus ResponseStatus = WebAuthenticationStatus::UserCancel;
    // On success: the full address the provider redirected to (the redirect address with its
    // query; a fragment arrives as the query).
    QString ResponseData;
    int ResponseErrorDetail = 0;
};

// One run of a provider's sign-in page. The redirect address is known before the page opens, so
// that the flow can register it with the provider (OAuth 1.0a callback, OAuth 2.0 redirect_uri).
class IWebAuthenticationSession
{
public:
    virtual ~IWebAuthenticationSession() = default;

    // The address the provider must send the browser back to.
    virtual QUrl RedirectUri() const = 0;
    // Only a redirect whose pairs pass the filter ends the run; any other is refused (400) and the
    // run goes on waiting for the one that belongs to this sign-in. Set before AuthenticateAsync;
    // none accepts every redirect (the state check, when on, applies as well).
    virtual void SetRedirectFilter(std::function<bool(const QUrlQuery&)> accept) = 0;
    // Opens the page and waits for the redirect (once). With state checking on, a "state"
    // parameter is added to the start address and a redirect without the same value is refused
    // and ignored. The user giving up (or the token cancelling) gives UserCancel.
    virtual QCoro::Task<WebAuthenticationResult> AuthenticateAsync(QUrl startUri, Async::CancellationToken token) = 0;
};

// Runs providers' sign-in pages. On the desktop the system browser shows the page and a one-shot
// listener on 127.0.0.1 (random port) receives the redirect (RFC 8252).
class IWebAuthenticationBroker
{
public:
    virtual ~IWebAuthenticationBroker() = default;

    // endUri: the redirect address the provider application was registered with (a loopback
    // address without port). checkState: add and check the OAuth 2.0 "state" parameter.
    virtual std::shared_ptr<IWebAuthenticationSession> CreateSession(QUrl endUri, bool checkState) = 0;
};

} // namespace Qorvalynx::Platform
