#pragma once

#include "foundation/helpers/ILauncher.h"

#include <functional>

namespace Qorvalynx::Platform {

// Opens addresses with the desktop's default applications. Only web pages (http, https) and
// e-mail drafts (mailto) are handed on; any other scheme (store pages, files, custom handlers)
// is refused, so that an address taken from service data can start nothing else.
class DesktopLauncher final : public Helpers::ILauncher
{
public:
    using Opener = std::function<bool(const QUrl&)>;

    // By default opens through QDesktopServices.
    explicit DesktopLauncher(Opener opener = {});

    bool LaunchUri(const QUrl& uri) override;
    bool ShowComposeNewEmail(const Helpers::EmailMessage& message) override;

    static bool IsAllowed(const QUrl& uri);
    // The mailto address of a draft; the recipient, subject and body are percent-encoded, so none
    // of them can add header fields of its own.
    static QUrl MailtoUri(const Helpers::EmailMessage& message);

private:
    Opener _opener;
};

} // namespace Qorvalynx::Platform
