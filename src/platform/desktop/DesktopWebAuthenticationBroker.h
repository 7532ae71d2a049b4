#pragma once

#include "platform/IWebAuthenticationBroker.h"

#include <chrono>
#include <functional>

namespace Qorvalynx::Platform {

// The system browser shows the provider's page; a one-shot listener on 127.0.0.1 (a port the
// system picks) receives the redirect (RFC 8252). With state checking, the start address carries a
// random "state" and only a redirect with that value ends the run (others get 400 and are
// ignored). A redirect that carries its pairs in the fragment is turned into a query by a small
// page the listener serves. No answer within the time limit counts as the user giving up.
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
