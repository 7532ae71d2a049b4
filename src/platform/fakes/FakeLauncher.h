/*
 * Appends each requested link or mail draft to its list, in call order, and opens nothing.
 */
#pragma once

#include "foundation/helpers/ILauncher.h"

#include <QList>

namespace Qorvalynx::Platform {

// Records what would have been opened.
class FakeLauncher final : public Helpers::ILauncher
{
public:
    bool LaunchUri(const QUrl& uri) override
    {
        LaunchedUris.append(uri);
        return Accept;
    }

    bool ShowComposeNewEmail(const Helpers::EmailMessage& message) override
    {
        Drafts.append(message);
        return Accept;
    }

    // The answer of both calls; with false the request is still recorded.
    bool Accept = true;
    QList<QUrl> LaunchedUris;
    QList<Helpers::EmailMessage> Drafts;
};

} // namespace Qorvalynx::Platform
