/*
 * Hands addresses to an opener function after checking them. Web addresses pass a scheme and host
 * test; mail drafts are first encoded into a mailto address and then go to the same opener
 * directly, as the web test would refuse them.
 */
#include "platform/desktop/DesktopLauncher.h"

#include <QDesktopServices>

namespace Qorvalynx::Platform {

DesktopLauncher::DesktopLauncher(Opener opener) : _opener(std::move(opener))
{
    if (!_opener)
        _opener = [](const QUrl& uri) { return QDesktopServices::openUrl(uri); };
}

bool DesktopLauncher::IsAllowed(const QUrl& uri)
{
    if (!uri.isValid())
        return false;
    const QString scheme = uri.scheme().toLower();
    return (scheme == u"http" || scheme == u"https") && !uri.host().isEmpty();
}

bool DesktopLauncher::LaunchUri(const QUrl& uri)
{
    return IsAllowed(uri) && _opener(uri);
}

QUrl DesktopLauncher::MailtoUri(const Helpers::EmailMessage& message)
{
    QByteArray text = "mailto:" + QUrl::toPercentEncoding(message.To.trimmed(), "@");
    QByteArrayList fields;
    // A null subject leaves its field out, while an empty but non-null one still yields
    // "subject=".
    if (!message.Subject.isNull())
        fields.append("subject=" + QUrl::toPercentEncoding(message.Subject));
    if (!message.Body.isNull())
        fields.append("body=" + QUrl::toPercentEncoding(message.Body));
    if (!fields.isEmpty())
        text += '?' + fields.join('&');
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

bool DesktopLauncher::ShowComposeNewEmail(const Helpers::EmailMessage& message)
{
    const QUrl mailto = MailtoUri(message);
    // A blank recipient leaves the path empty, so the draft is refused even with a subject or
    // body.
    return mailto.isValid() && !mailto.path().isEmpty() && _opener(mailto);
}

} // namespace Qorvalynx::Platform
