/*
 * Hands addresses and e-mail drafts to the installed launcher and sends one that is refused, or
 * that finds no launcher, to the failure handler. The launcher is fetched anew for each operation.
 * The coroutines contain no co_await, so the platform call runs on the caller's thread before the
 * task is returned.
 */
#include "foundation/helpers/Launchers.h"

#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/InstalledFacility.h"

#include <mutex>


namespace Qorvalynx::Helpers {

void Launchers::SetLauncher(std::shared_ptr<ILauncher> launcher)
{
    Infrastructure::InstalledFacility<ILauncher>::Set(std::move(launcher));
}

std::shared_ptr<ILauncher> Launchers::Launcher()
{
    return Infrastructure::InstalledFacility<ILauncher>::Get();
}

namespace {

std::mutex& FailureMutex()
{
    static std::mutex mutex;
    return mutex;
}

Launchers::LaunchFailedHandler& FailureHandler()
{
    static Launchers::LaunchFailedHandler handler;
    return handler;
}

} // namespace

void Launchers::SetLaunchFailedHandler(LaunchFailedHandler handler)
{
    std::lock_guard lock(FailureMutex());
    FailureHandler() = std::move(handler);
}

void Launchers::ReportLaunchFailed(const QUrl& uri)
{
    // Copied so that it runs without the mutex held; a handler that installs another one would
    // otherwise deadlock.
    LaunchFailedHandler handler;
    {
        std::lock_guard lock(FailureMutex());
        handler = FailureHandler();
    }
    if (handler)
        handler(uri);
}

QCoro::Task<> Launchers::LaunchUriAsync(QUrl uri)
{
    auto launcher = Launcher();
    if (!launcher || !launcher->LaunchUri(uri))
        ReportLaunchFailed(uri);
    co_return;
}

namespace {

QUrl OnlyHttps(const QUrl& uri)
{
    return uri.isValid() && uri.scheme() == QStringLiteral("https") && !uri.host().isEmpty() ? uri : QUrl();
}

QUrl& ReviewPage()
{
    // Strict parsing makes a malformed build setting invalid, which OnlyHttps turns into the empty
    // address that means no review page.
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
    // A missing page is not a failed launch, so nothing is reported.
    if (page.isEmpty())
        co_return;
    auto launcher = Launcher();
    if (!launcher || !launcher->LaunchUri(page))
        ReportLaunchFailed(page);
    co_return;
}

QCoro::Task<> Launchers::LaunchEmailComposeTaskAsync(QString recipient, QString subject, QString body)
{
    // Thrown inside the coroutine, this exception and the next are kept in the task and reach the
    // caller when it is awaited.
    if (recipient.isNull())
        throw Infrastructure::ArgumentNullException(QStringLiteral("recipient"));
    if (!StringExtensions::IsEmail(recipient))
        throw Infrastructure::ArgumentException(QStringLiteral("Not a valid e-mail format"), QStringLiteral("recipient"));
    EmailMessage message;
    message.To = recipient;
    // An empty subject that is not null is still passed on; a null one leaves the field null.
    if (!subject.isNull())
        message.Subject = subject;
    if (!body.isNull())
        message.Body = body;
    auto launcher = Launcher();
    if (!launcher || !launcher->ShowComposeNewEmail(message))
        ReportLaunchFailed(QUrl(QStringLiteral("mailto:") + recipient));
    co_return;
}

} // namespace Qorvalynx::Helpers
