#pragma once

#include "foundation/infrastructure/Exceptions.h"
#include "platform/IWebAuthenticationBroker.h"

#include <QJsonObject>
#include <QString>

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

// A JSON object; a text that is not a JSON object fails.
QJsonObject ParseJsonObject(const QString& text);

inline QString JsonText(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

} // namespace Qorvalynx::Services::SignIn
