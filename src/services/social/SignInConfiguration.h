#pragma once

#include <QString>
#include <QUrl>

namespace Qorvalynx::Services {

// The provider applications' credentials and the providers' hosts: settings supplied with the
// build (CMake cache), never code and never logged. Empty values leave that provider unusable.
struct SignInConfiguration
{
    QString FacebookAppId;
    QString GoogleClientId;
    QString GoogleClientSecret;
    QString TwitterApiKey;
    QString TwitterApiSecret;

    QUrl FacebookWebHost;   // e.g. https://www.facebook.example
    QUrl FacebookGraphHost;
    QUrl GoogleAccountsHost;
    QUrl GoogleApisHost;
    QUrl TwitterApiHost;

    // The values the build was configured with.
    static SignInConfiguration FromBuild();
};

} // namespace Qorvalynx::Services
