#include "foundation/http/TransportSecurity.h"

#include <QHostAddress>

namespace Qorvalynx::Infrastructure {

bool IsLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

bool IsSecureTransportAddress(const QUrl& url, const QString& secureScheme)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == secureScheme)
        return true;
    const QString plain = secureScheme == QLatin1String("wss") ? QStringLiteral("ws") : QStringLiteral("http");
    return scheme == plain && IsLoopbackHost(url.host());
}

QUrl WithSecureScheme(const QUrl& url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() || IsLoopbackHost(url.host()))
        return url;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("ws"))
        return url;
    QUrl secure = url;
    secure.setScheme(scheme == QLatin1String("http") ? QStringLiteral("https") : QStringLiteral("wss"));
    if (secure.port() == 80)
        secure.setPort(-1);
    return secure;
}

} // namespace Qorvalynx::Infrastructure
