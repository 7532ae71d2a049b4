#include "foundation/helpers/Launchers.h"

#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/InstalledFacility.h"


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

namespace {

QUrl OnlyHttps(const QUrl& uri)
{
    return uri.isValid() && uri.scheme() == QStringLiteral("https") && !uri.host().isEmpty() ? uri : QUrl();
}

QUrl& ReviewPage()
{
    static QUrl page = OnlyHttps(QUrl(QStringLiteral(QORV_REVIEW_URL), QUrl::StrictMode));
    return page;
}

} // namespace

QUrl Launchers::RateAndReviewUri()
{
    return ReviewPage();
}

void Launchers::SetRateAndReviewUri(const QUrl& uri)
{
    ReviewPage() = OnlyHttps(uri);
}

QCoro::Task<> Launchers::LaunchRateAndReviewTaskAsync()
{
    const QUrl page = RateAndReviewUri();
    if (page.isEmpty())
        co_return;
    if (auto launcher = Launcher())
        launcher->LaunchUri(page);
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
