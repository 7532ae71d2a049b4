#pragma once

#include <QString>
#include <QUrl>

namespace Qorvalynx::Helpers {

// A new e-mail draft: one recipient, and a subject and body that are set only when not null.
struct EmailMessage
{
    QString To;
    QString Subject;
    QString Body;
};

// The platform's launcher: opens an address in its default application and shows the compose
// window of the mail program. Each call tells whether the platform accepted it.
class ILauncher
{
public:
    virtual ~ILauncher() = default;

    virtual bool LaunchUri(const QUrl& uri) = 0;
    virtual bool ShowComposeNewEmail(const EmailMessage& message) = 0;
};

} // namespace Qorvalynx::Helpers
