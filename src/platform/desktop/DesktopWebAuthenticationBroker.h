#pragma once

#include "platform/IWebAuthenticationBroker.h"

#include <chrono>
#include <functional>

namespace Qorvalynx::Platform {

// The system browser shows the provider's page; a one-shot listener on 127.0.0.1 (a port the
// system picks) receives the redirect (RFC 8252). With state checking, the start address carries a
// random 128-bit "state" and only a redirect with that value ends the run; a redirect filter can
// ask for more (others get 400 and are ignored: the run goes on waiting). A redirect that carries
// its pairs in the fragment gets a small page that clears them from the address and the history
// and posts them to the listener. No answer within the time limit counts as the user giving up.
class DesktopWebAuthenticationBroker final : public IWebAuthenticationBroker
{
public:
    using BrowserOpener = std::function<bool(const QUrl&)>;

    // A null opener uses the system browser (only http and https addresses).
    explicit DesktopWebAuthenticationBroker(BrowserOpener openBrowser = {},
                                            std::chrono::milliseconds timeLimit = std::chrono::minutes(5));

    std::shared_ptr<IWebAuthenticationSession> CreateSession(QUrl endUri, bool checkState) override;

private:
    BrowserOpener _openBrowser;
    std::chrono::milliseconds _timeLimit;
};

} // namespace Qorvalynx::Platform
