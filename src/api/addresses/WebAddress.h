#pragma once

#include <QString>
#include <QUrl>

namespace Qorvalynx::API {

// Addresses that come from the service or the feeds (links, pictures, bet slips, videos) are
// opened or loaded by the views; only absolute http and https addresses are kept, so that a
// reply cannot make the application open a local file or another scheme's handler.
inline bool IsWebAddress(const QUrl& url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

inline bool IsWebAddress(const QString& text)
{
    return IsWebAddress(QUrl(text.trimmed(), QUrl::StrictMode));
}

// The text unchanged when it is a web address, else a null text.
inline QString WebAddressOrNull(const QString& text)
{
    return IsWebAddress(text) ? text : QString();
}

// The same rule for socket addresses: only ws and wss.
inline bool IsSocketAddress(const QUrl& url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("ws") || scheme == QLatin1String("wss");
}

} // namespace Qorvalynx::API
