#include "foundation/helpers/Launchers.h"

#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoreApplication>
#include <QMutex>

namespace Qorvalynx::Helpers {

namespace {

QMutex& LauncherMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<ILauncher>& InstalledLauncher()
{
    static std::shared_ptr<ILauncher> launcher;
    return launcher;
}

} // namespace

void Launchers::SetLauncher(std::shared_ptr<ILauncher> launcher)
{
    QMutexLocker lock(&LauncherMutex());
    InstalledLauncher() = std::move(launcher);
}

std::shared_ptr<ILauncher> Launchers::Launcher()
{
    QMutexLocker lock(&LauncherMutex());
    return InstalledLauncher();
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
