#include "services/launch/App.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/ApplicationViewUtilities.h"
#include "foundation/helpers/DamagedFiles.h"
#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "foundation/services/TransientMessageHooks.h"
#include "localization/Strings.h"
#include "services/analytics/Analytics.h"
#include "services/launch/AppActivationHelper.h"
#include "services/launch/AppLaunchHandlers.h"
#include "services/launch/DamagedFileNotice.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "services/registration/IRegistrationService.h"

namespace Qorvalynx::Services {

using Infrastructure::IoC;

namespace {

// Set once the window is there to show a notice over.
bool s_launched = false;

QCoro::Task<> RunDamagedFileNotice()
{
    auto notice = std::make_shared<DamagedFileNotice>(DamagedFileNotice::FromContainer());
    auto run = notice->HandlePendingAsync();
    co_await run;
}

// The files moved aside so far, told of once the window is there.
void HandleDamagedFiles()
{
    if (s_launched && Helpers::DamagedFiles::Instance().HasPending())
        Async::Detach(RunDamagedFileNotice());
}

QCoro::Task<> RunActivation()
{
    // The helper lives as long as its sequence.
    auto helper = std::make_shared<AppActivationHelper>(AppActivationHelper::FromContainer());
    auto run = helper->HandleAppActivation();
    co_await run;
}

} // namespace

void App::Initialize()
{
    QObject::connect(&Infrastructure::ExceptionLogger::Instance(), &Infrastructure::ExceptionLogger::ExceptionOccurred,
                     [](const Infrastructure::ExceptionOccurredEventArgs& args) { Analytics::TrackException(args.DiagnosticsInfo, false); });
    Helpers::InternetConnectionHelper::AddInternetConnectionChanged(
        [](const auto&) { Infrastructure::ActionExtensions::BeginOnUIThread([] { CheckIsConnected(); }); });
    // A file that could not be read is moved aside when it is first opened, on whatever thread.
    QObject::connect(&Helpers::DamagedFiles::Instance(), &Helpers::DamagedFiles::FileMovedAside,
                     [] { Infrastructure::ActionExtensions::BeginOnUIThread([] { HandleDamagedFiles(); }); });
    // A page or an e-mail that could not be opened (no browser, no mail program) is told, not
    // left to the log.
    Helpers::Launchers::SetLaunchFailedHandler([](const QUrl& uri) { TellLaunchFailed(uri); });
}

void App::TellLaunchFailed(const QUrl& uri)
{
    if (!IoC::IsRegistered<ITransientMessagePresenter>())
        return;
    const bool email = uri.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0;
    IoC::Resolve<ITransientMessagePresenter>()->Show(email ? Localization::Strings::LaunchEmailFailedMessage()
                                                           : Localization::Strings::LaunchUriFailedMessage(),
                                                     ITransientMessagePresenter::DefaultAutoCloseDuration + 2000);
}

void App::OnLaunched(const QString& arguments)
{
    Analytics::TrackCustomEvent(QStringLiteral("Application Startup"));
    s_launched = true;
    HandleDamagedFiles();
    // The root element keeps within the visible part of the window (once subscribed, however
    // often the program is launched).
    Helpers::ApplicationViewUtilities::ConnectRootElementSizeToVisibleBounds();
    AppLaunchRouter::HandleLaunchArguments(arguments);
}

void App::OnActivated()
{
    Async::Detach(RunActivation());
}

void App::OnVisibilityChanged(bool visible)
{
    if (visible)
        OnActivated();
}

void App::CheckIsConnected()
{
    if (Helpers::InternetConnectionHelper::IsConnected()) {
        TransientMessageHooks::CloseCurrent();
        if (IoC::IsRegistered<IRegistrationService>())
            Async::Detach(IoC::Resolve<IRegistrationService>()->RegisterIfErrorAsync());
        return;
    }
    if (IoC::IsRegistered<ITransientMessagePresenter>())
        IoC::Resolve<ITransientMessagePresenter>()->ShowWarning(Localization::Strings::EmptyStateNoInternetHeader(),
                                                              Resources::Constants::QorvalynxRed2Brush());
}

} // namespace Qorvalynx::Services
