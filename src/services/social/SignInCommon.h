#pragma once

#include "foundation/infrastructure/Exceptions.h"
#include "platform/IWebAuthenticationBroker.h"

#include <QJsonObject>
#include <QString>
#include <QUrlQuery>

namespace Qorvalynx::Services::SignIn {

// The loopback redirect the provider applications are registered with (plain HTTP to the device's
// own loopback host, no port and no path); the broker adds the port of its listener.
inline QUrl LoopbackRedirectUri() { return QUrl(QStringLiteral("http://127.0.0.1")); }

// Percent-encodes as a data string (RFC 3986 unreserved characters stay).
inline QString EscapeDataString(const QString& text) { return QString::fromLatin1(text.toUtf8().toPercentEncoding()); }

// The broker's cancellation and HTTP error end the flow with an invalid-operation error without
// message.
inline void ThrowIfBrokerFailed(const Platform::WebAuthenticationResult& result)
{
    if (result.ResponseStatus != Platform::WebAuthenticationStatus::Success)
        throw Infrastructure::InvalidOperationException(QString());
}

// The provider answered the sign-in with an "error": the sign-in ends with the provider's own
// message (its "error_description", else "error_message", else the error code itself).
class SignInRefusedException : public Infrastructure::InvalidOperationException
{
public:
    explicit SignInRefusedException(const QString& providerMessage)
        : InvalidOperationException(providerMessage), _providerMessage(providerMessage) {}
    const QString& ProviderMessage() const { return _providerMessage; }

private:
    QString _providerMessage;
};

// Throws SignInRefusedException when the redirect's pairs carry "error".
void ThrowIfProviderRefused(const QUrlQuery& pairs);

// Proof Key for Code Exchange (RFC 7636) with the S256 method: the verifier is 32 bytes from the
// system's random source in base64url without padding (43 characters); the challenge is the
// base64url SHA-256 of the verifier. The code alone is then worth nothing to whoever intercepts
// it: the client secrets the build carries are public and protect nothing.
struct Pkce
{
    QString Verifier;
    QString Challenge;

    static Pkce Create();
    static QString S256Challenge(const QString& verifier);
};

// A JSON object; a text that is not a JSON object fails.
QJsonObject ParseJsonObject(const QString& text);

inline QString JsonText(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

} // namespace Qorvalynx::Services::SignIn
