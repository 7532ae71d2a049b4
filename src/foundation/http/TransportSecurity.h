#pragma once

#include <QString>
#include <QUrl>

namespace Qorvalynx::Infrastructure {

// Where the application may talk in the clear: only to its own machine. Everything else goes over
// TLS, whatever a reply or a setting says.

// "localhost" or a loopback address (127.0.0.0/8, ::1).
bool IsLoopbackHost(const QString& host);

// An absolute address with a host that is safe to request: "https" (or "wss" for sockets), or
// "http" ("ws") to a loopback host. secureScheme names the TLS scheme ("https" or "wss").
bool IsSecureTransportAddress(const QUrl& url, const QString& secureScheme = QStringLiteral("https"));

// The address as it is to be requested: "http" becomes "https" and "ws" becomes "wss" unless the
// host is loopback (an explicit default port 80 is dropped with the scheme). Other addresses are
// returned unchanged.
QUrl WithSecureScheme(const QUrl& url);

} // namespace Qorvalynx::Infrastructure
