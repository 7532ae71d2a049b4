#include "foundation/helpers/Launchers.h"

#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/InstalledFacility.h"

#include <QCoreApplication>

namespace Qorvalynx::Helpers {

void Launchers::SetLauncher(std::shared_ptr<ILauncher> launcher)
{
    Infrastructure::InstalledFacility<ILauncher>::Set(std::move(launcher));
}

std::shared_ptr<ILauncher> Launchers::Launcher()
{
    return Infrastructure::InstalledFacility<ILauncher>::Get();
}

QCoro::Task<> Launchers::LaunchUriAsync(QUrl uri)
{
    if (auto launcher = Launcher())
        launcher->LaunchUri(uri);
    co_return;
}

QUrl Launchers::RateAndReviewUri(const QString& packageFamilyName)
{
    return QUrl(QStringLiteral("ms-windows-store:REVIEW?PFN=%1").arg(packageFamilyName));
}

QString Launchers::PackageFamilyName()
{
    const QString domain = QCoreApplication::organizationDomain();
    const QString name = QCoreApplication::applicationName();
    return domain.isEmpty() ? name : domain + u'.' + name;
}

QCoro::Task<> Launchers::LaunchRateAndReviewTaskAsync()
{
    if (auto launcher = Launcher())
        launcher->LaunchUri(RateAndReviewUri(PackageFamilyName()));
    co_return;
}

QCoro::Task<> Launchers::LaunchEmailComposeTaskAsync(QString recipient, QString subject, QString body)
{
    if (recipient.isNull())
        throw Infrastructure::ArgumentNullException(QStringLiteral("recipient"));
    if (!StringExtensions::IsEmail(recipient))
        throw Infrastructure::ArgumentException(QStringLiteral("Not a valid e-mail format"), QStringLiteral("recipient"));
    EmailMessage message;
    message.To = recipient;
    if (!subject.isNull())
        message.Subject = subject;
    if (!body.isNull())
        message.Body = body;
    if (auto launcher = Launcher())
        launcher->ShowComposeNewEmail(message);
    co_return;
}

} // namespace Qorvalynx::Helpers
