#pragma once

#include "foundation/helpers/ILauncher.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace Qorvalynx::Helpers {

// Opens addresses, the store's review page of this application and e-mail drafts through the
// platform's launcher. Each operation completes when the platform call has returned. An address
// the platform could not open (refused, no program for it, or no launcher installed) goes to the
// failure handler, which tells the user; the platform's launcher reports there too when a launch
// it accepted fails later.
class Launchers
{
public:
    Launchers() = delete;

    static QCoro::Task<> LaunchUriAsync(QUrl uri);
    // Opens the application's review page (RateAndReviewUri); nothing while there is none.
    static QCoro::Task<> LaunchRateAndReviewTaskAsync();
    // A null recipient fails with ArgumentNullException("recipient"); a recipient that holds no
    // e-mail address with ArgumentException("Not a valid e-mail format", "recipient"). Subject and
    // body are set only when they are not null.
    static QCoro::Task<> LaunchEmailComposeTaskAsync(QString recipient, QString subject = {}, QString body = {});

    // The application's review page: a build setting (an https address), empty when the build
    // names none; then nothing offers to rate the application.
    static QUrl RateAndReviewUri();
    static bool CanRateAndReview() { return !RateAndReviewUri().isEmpty(); }
    // Replaces the build's review page (tests); an address that is not https counts as none.
    static void SetRateAndReviewUri(const QUrl& uri);

    // What happens when an address (a page, a "mailto:" draft) could not be opened; none: nothing.
    // Called on any thread.
    using LaunchFailedHandler = std::function<void(const QUrl& uri)>;
    static void SetLaunchFailedHandler(LaunchFailedHandler handler);
    static void ReportLaunchFailed(const QUrl& uri);

    static void SetLauncher(std::shared_ptr<ILauncher> launcher);
    static std::shared_ptr<ILauncher> Launcher();
};

} // namespace Qorvalynx::Helpers
