#pragma once

#include "foundation/helpers/ILauncher.h"

#include <functional>

namespace Qorvalynx::Platform {

// Opens addresses with the desktop's default applications. LaunchUri hands on web pages (http,
// https) only; any other scheme (mailto, store pages, files, custom handlers) is refused, so that
// an address taken from service data or a push can start nothing else. E-mail drafts are opened
// only by ShowComposeNewEmail, whose mailto address is built here with every part encoded.
class DesktopLauncher final : public Helpers::ILauncher
{
public:
    using Opener = std::function<bool(const QUrl&)>;

    // By default opens through QDesktopServices.
    explicit DesktopLauncher(Opener opener = {});

    bool LaunchUri(const QUrl& uri) override;
    bool ShowComposeNewEmail(const Helpers::EmailMessage& message) override;

    // An absolute http or https address with a host.
    static bool IsAllowed(const QUrl& uri);
    // The mailto address of a draft; the recipient, subject and body are percent-encoded, so none
    // of them can add header fields of its own.
    static QUrl MailtoUri(const Helpers::EmailMessage& message);

private:
    Opener _opener;
};

} // namespace Qorvalynx::Platform
